#pragma once
// A local stand-in server (testservers/) run as a child process, for tests and local play: it
// is started on a port the system chooses, found through the "LISTENING <port>" line it prints,
// scripted and read through its control paths, and stopped by its own pid.
//
//   GameClient::Services::Testing::StandIn server;
//   ASSERT_TRUE(server.Start()) << server.Problem();
//   server.Script(R"({"Report.Upload": [{"status": 500}, {}]})");
//   ... point the game at server.BaseUrl() ...
//   auto state = server.State();   // {"records": n, "duplicates": n, ...}

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/json/json.h"

namespace GameClient::Services::Testing {

class StandIn {
 public:
  struct Options {
    // The program; by default the game-service stand-in of this build (PublisherProgram() for
    // the publisher's).
    std::filesystem::path program;
    // A script in force from the first request (also after each Restart).
    std::string script;
    // Files served to GET requests; empty: none.
    std::filesystem::path root;
  };

  StandIn();
  explicit StandIn(Options options);
  ~StandIn();
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  // --- life cycle
  // Spawns the program on port 0, or on the port it had before once it ran. False when it does
  // not print its port line within 10 s; Problem() then says why.
  bool Start();
  // SIGTERM to the child, then SIGKILL when it has not ended after 5 s. Connection refused
  // from then on: the "server down" case.
  void Stop();
  // Stop, then Start on the same port. The scripts sent with Script() are gone; Options::script
  // is in force again.
  bool Restart();
  bool Running() const { return pid_ > 0; }
  const std::string& Problem() const { return problem_; }

  // --- addresses
  std::uint16_t Port() const { return port_; }
  // "http://127.0.0.1:<port>"
  std::string BaseUrl() const;
  // BaseUrl() followed by the path, which starts with "/".
  std::string Url(std::string_view path) const;

  // --- control
  // Replaces the behaviours; false when the stand-in refused the script or did not answer.
  bool Script(std::string_view json);
  // Every request so far, oldest first: method, path, query, headers, body (inflated), ...
  TavPlugin::Data::Json::JArrayPtr Log() const;
  // The stand-in's counters; an empty object when it does not answer.
  TavPlugin::Data::Json::JObjectPtr State() const;
  // Lets every held ("hang") request go on.
  bool Release();

  // The stand-in's own location, built beside the tests.
  static std::filesystem::path GameServiceProgram();
  // The publisher stand-in (account service, house adverts, pictures), built beside the tests.
  static std::filesystem::path PublisherProgram();

 private:
  bool Spawn(std::uint16_t port);
  // One control request; the status and body, or status 0 when it could not be made.
  std::pair<int, std::string> Control(std::string_view method, std::string_view path,
                                      std::string_view body) const;

  Options options_;
  pid_t pid_ = 0;
  std::uint16_t port_ = 0;
  std::string problem_;
};

}  // namespace GameClient::Services::Testing
