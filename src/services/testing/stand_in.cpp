#include "services/testing/stand_in.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio.hpp>
#include <boost/beast.hpp>
#include <chrono>
#include <thread>
#include <vector>

extern char** environ;

namespace GameClient::Services::Testing {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using namespace TavPlugin::Data::Json;
using Clock = std::chrono::steady_clock;

namespace {

// Limits the wait for one port line and also the time in which Start begins new attempts. The
// message in ReadPortLine spells out 10 s, so the two change together.
constexpr auto kPortLineDeadline = std::chrono::seconds(10);
constexpr auto kStopGrace = std::chrono::seconds(5);
constexpr auto kControlTimeout = std::chrono::seconds(10);

// Reads "LISTENING <port>\n" from the child's stdout; 0 when it does not come in time.
std::uint16_t ReadPortLine(int fd, std::string& problem) {
  std::string line;
  auto deadline = Clock::now() + kPortLineDeadline;
  while (line.find('\n') == std::string::npos) {
    // Worked out anew in each round, so interruptions and partial reads do not extend the
    // deadline.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      problem = "no port line within 10 s";
      return 0;
    }
    pollfd poller{fd, POLLIN, 0};
    int ready = ::poll(&poller, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    // A timeout goes back to the check of the time left, which sets the problem text.
    if (ready <= 0) continue;
    char buffer[256];
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    // Zero means that every write end is closed. Spawn closes its own copy before calling this, or
    // a child that died early would look like a slow one.
    if (got <= 0) {
      problem = "the program ended before it printed its port";
      return 0;
    }
    line.append(buffer, static_cast<std::size_t>(got));
  }
  constexpr std::string_view kPrefix = "LISTENING ";
  if (!line.starts_with(kPrefix)) {
    problem = "unexpected first line: " + line;
    return 0;
  }
  // strtol stops at the newline: "LISTENING 8080\n" gives 8080. Without digits it gives 0, which
  // the range check refuses.
  long port = std::strtol(line.c_str() + kPrefix.size(), nullptr, 10);
  if (port <= 0 || port > 65535) {
    problem = "no port in: " + line;
    return 0;
  }
  return static_cast<std::uint16_t>(port);
}

// Polls every 10 ms and also reaps the child, so no zombie is left. ECHILD means there is no such
// child to wait for, which counts as ended.
bool WaitForExit(pid_t pid, Clock::duration grace) {
  auto deadline = Clock::now() + grace;
  while (true) {
    int status = 0;
    pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid || (done < 0 && errno == ECHILD)) return true;
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

StandIn::StandIn() : StandIn(Options{}) {}

StandIn::StandIn(Options options) : options_(std::move(options)) {
  if (options_.program.empty()) options_.program = GameServiceProgram();
}

StandIn::~StandIn() {
  Stop();
}

std::filesystem::path StandIn::GameServiceProgram() {
  return GAME_SERVICE_STAND_IN;
}

std::filesystem::path StandIn::PublisherProgram() {
  return PUBLISHER_STAND_IN;
}

bool StandIn::Start() {
  if (Running()) return true;
  problem_.clear();
  // A restart may find the old port still held for a moment by the process that just ended.
  auto deadline = Clock::now() + kPortLineDeadline;
  do {
    if (Spawn(port_)) {
      // The script is sent before Start returns, so it is in force for the caller's first request.
      // A refusal ends the child again.
      if (options_.script.empty() || Script(options_.script)) return true;
      problem_ = "the stand-in refused the script";
      Stop();
      return false;
    }
    // With no earlier port the system picks a free one, so there is no old holder to wait for and
    // a failure is final.
    if (port_ == 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  } while (Clock::now() < deadline);
  return false;
}

bool StandIn::Spawn(std::uint16_t port) {
  int pipeFds[2];
  // Close-on-exec keeps both pipe ends out of child processes. The copy that dup2 puts on stdout
  // does not carry the flag, so the child keeps that one.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
    problem_ = "no pipe";
    return false;
  }
  std::vector<std::string> args = {options_.program.string(), "--port", std::to_string(port)};
  if (!options_.root.empty()) {
    args.push_back("--root");
    args.push_back(options_.root.string());
  }
  // These pointers lead into the strings in args, which must stay unchanged until the spawn.
  std::vector<char*> argv;
  for (auto& arg : args)
    argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  pid_t pid = 0;
  int failed = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  // posix_spawn returns the error number itself, not -1 with errno.
  if (failed != 0) {
    ::close(pipeFds[0]);
    problem_ = "cannot start " + options_.program.string();
    return false;
  }
  std::uint16_t bound = ReadPortLine(pipeFds[0], problem_);
  ::close(pipeFds[0]);
  // A child without a port is killed and reaped here. pid_ and port_ keep their values, so Start
  // can try the same port again.
  if (bound == 0) {
    ::kill(pid, SIGKILL);
    WaitForExit(pid, kStopGrace);
    return false;
  }
  pid_ = pid;
  port_ = bound;
  return true;
}

void StandIn::Stop() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  if (!WaitForExit(pid_, kStopGrace)) {
    ::kill(pid_, SIGKILL);
    WaitForExit(pid_, kStopGrace);
  }
  // Once the child is reaped its pid may be reused, so it is forgotten here and a second Stop
  // signals nothing.
  pid_ = 0;
}

bool StandIn::Restart() {
  Stop();
  return Start();
}

std::string StandIn::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(port_);
}

std::string StandIn::Url(std::string_view path) const {
  return BaseUrl() + std::string(path);
}

std::pair<int, std::string> StandIn::Control(std::string_view method, std::string_view path,
                                             std::string_view body) const {
  if (!Running()) return {0, {}};
  try {
    asio::io_context context;
    beast::tcp_stream stream(context);
    stream.expires_after(kControlTimeout);
    stream.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port_));
    http::request<http::string_body> request{
        http::string_to_verb(beast::string_view(method.data(), method.size())), std::string(path), 11};
    request.set(http::field::host, "127.0.0.1");
    request.body() = std::string(body);
    request.prepare_payload();
    http::write(stream, request);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(stream, buffer, response);
    // The answer is already read, so an error while closing does not matter.
    beast::error_code ignored;
    stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    return {static_cast<int>(response.result_int()), response.body()};
  } catch (const std::exception&) {
    return {0, {}};
  }
}

bool StandIn::Script(std::string_view json) {
  return Control("POST", "/_control/script", json).first == 200;
}

// No answer, text that does not parse and JSON that is no array all give an empty array, so
// callers need no null check but cannot tell these cases from a log without requests.
JArrayPtr StandIn::Log() const {
  auto [status, body] = Control("GET", "/_control/log", {});
  JTokenPtr parsed = status == 200 ? JToken::OptParse(body) : nullptr;
  JArrayPtr log = parsed ? parsed->GetArray() : nullptr;
  return log ? log : MakeToken<JArray>();
}

JObjectPtr StandIn::State() const {
  auto [status, body] = Control("GET", "/_control/state", {});
  return status == 200 ? JObject::OptParse(body) : MakeToken<JObject>();
}

bool StandIn::Release() {
  return Control("POST", "/_control/release", {}).first == 200;
}

}  // namespace GameClient::Services::Testing
