// The publisher stand-in: the account service, the account web pages, the house adverts and
// their pictures, as form posts with scripted behaviours. Serves on 127.0.0.1 until SIGTERM.
//
//   publisher --port 0 [--script FILE] [--root DIR]
//
// A behaviour (see ../game_service/behaviours.h for the script's form) may hold "delayMs",
// "hang", "status" (with "body"), "raw" (200 with that text) and "reply" (that JSON object as
// the whole answer, the route not run); {} lets the route answer.

#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "../stand_in_main.h"
#include "publisher.h"

namespace TestServers {

using namespace TavPlugin::Data::Json;

void ReplyJson(httplib::Response& response, const JObjectPtr& body) {
  response.set_content(body->ToString(), "application/json");
}

void Route(httplib::Server& server, PublisherContext& context, const std::string& method,
           const std::string& pattern, Handler handler) {
  auto run = [&context, handler = std::move(handler)](const httplib::Request& request,
                                                      httplib::Response& response) {
    auto entry = MakeToken<JObject>();
    entry->Set("method", request.method);
    entry->Set("path", request.path);
    auto fields = MakeToken<JObject>();
    for (const auto& [name, value] : request.params)
      fields->Set(name, value);
    entry->Set("fields", fields);
    entry->Set("body", request.body);
    context.state.AppendLog(entry);

    JObjectPtr behaviour = context.behaviours.Next(request.path);
    if (int delay = behaviour->Item("delayMs")->OptInt(); delay > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    }
    if (behaviour->Item("hang")->OptBool()) context.state.Hold();
    if (int status = behaviour->Item("status")->OptInt(); status > 0) {
      response.status = status;
      response.set_content(behaviour->Item("body")->OptString("scripted status"), "text/plain");
      return;
    }
    if (behaviour->Contains("raw")) {
      response.set_content(behaviour->Item("raw")->OptString(), "text/html");
      return;
    }
    if (behaviour->Contains("reply")) {
      ReplyJson(response, behaviour->Item("reply")->OptObject(MakeToken<JObject>()));
      return;
    }
    handler(request, response);
  };
  if (method == "GET") {
    server.Get(pattern, run);
  } else {
    server.Post(pattern, run);
  }
}

}  // namespace TestServers

int main(int argc, char** argv) {
  const std::optional<TestServers::StandInOptions> options =
      TestServers::ParseStandInOptions("publisher", argc, argv);
  if (!options) return 2;
  const long port = options->port;
  const std::string& root = options->root;

  // Before any thread starts, so that only the sigwait below sees the stop signals.
  sigset_t stopSignals = TestServers::BlockStopSignals();

  TestServers::Behaviours behaviours;
  TestServers::ServerState state;
  if (!options->scriptFile.empty()) {
    const std::optional<std::string> text = TestServers::ReadScriptFile(options->scriptFile);
    std::string error;
    if (!text || !behaviours.Load(*text, error)) {
      std::fprintf(stderr, "publisher: cannot use the script %s: %s\n", options->scriptFile.c_str(),
                   error.c_str());
      return 2;
    }
  }
  TestServers::PublisherContext context{behaviours, state, root, {}, {}, {}, 0};

  httplib::Server server;
  server.Post("/_control/script", [&](const httplib::Request& request, httplib::Response& response) {
    std::string error;
    if (!behaviours.Load(request.body, error)) {
      response.status = 400;
      response.set_content(error, "text/plain");
      return;
    }
    response.set_content("{}", "application/json");
  });
  server.Get("/_control/log", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content(state.LogText(), "application/json");
  });
  server.Get("/_control/state", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content(state.StateText(), "application/json");
  });
  server.Post("/_control/release", [&](const httplib::Request&, httplib::Response& response) {
    state.Release();
    response.set_content("{}", "application/json");
  });
  TestServers::RegisterAdvertRoutes(server, context);
  TestServers::RegisterAccountRoutes(server, context);

  const int bound =
      port == 0 ? server.bind_to_any_port("127.0.0.1")
                : (server.bind_to_port("127.0.0.1", static_cast<int>(port)) ? static_cast<int>(port) : -1);
  if (bound <= 0) {
    std::fprintf(stderr, "publisher: cannot bind 127.0.0.1:%ld\n", port);
    return 1;
  }
  std::thread serving([&] { server.listen_after_bind(); });
  serving.detach();
  std::printf("LISTENING %d\n", bound);
  std::fflush(stdout);

  int signal = 0;
  sigwait(&stopSignals, &signal);
  std::fflush(stdout);
  // Held and open connections die with the process, as the game-service stand-in's do; nothing
  // is written to disk, and the workers' pooled JSON memory goes with them.
  _exit(0);
}
