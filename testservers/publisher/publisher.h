#pragma once
// What the publisher stand-in's route files share: the server, its scripted behaviours, the
// request log and the counters, and the in-memory accounts and advert claims.

#include <httplib.h>

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "behaviours.h"
#include "foundation/json/json.h"
#include "server_state.h"

namespace TestServers {

struct PublisherContext {
  Behaviours& behaviours;
  ServerState& state;
  std::string root;

  struct Account {
    std::string password;
    std::string openId;
    std::string token;
    bool idCard = false;
  };
  std::mutex mutex;
  std::map<std::string, Account> accounts;  // by user name
  std::set<std::string> claims;             // "udid/advert id"
  int visitors = 0;
};

// A route's own answer, before the script's behaviour is applied around it.
using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

// Registers a route that logs the request, applies the next behaviour of its path and then, when
// the behaviour lets it, runs the handler. method is "GET" or "POST"; pattern is httplib's.
void Route(httplib::Server& server, PublisherContext& context, const std::string& method,
           const std::string& pattern, Handler handler);

// Answers the JSON object.
void ReplyJson(httplib::Response& response, const TavPlugin::Data::Json::JObjectPtr& body);

void RegisterAdvertRoutes(httplib::Server& server, PublisherContext& context);
void RegisterAccountRoutes(httplib::Server& server, PublisherContext& context);

}  // namespace TestServers
