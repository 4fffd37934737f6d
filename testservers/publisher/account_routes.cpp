// The account service (form posts answered {"code": 0 on success, "msg", "data"}) and its pages.
//   POST /ucenter/user/login_with_username     username, pwd, appid, device, version
//   POST /ucenter/user/register_with_username  username, pwd, appid, device, version
//   POST /ucenter/user/login_with_visitor      appid, device, version (makes a name and password)
//   POST /ucenter/user/bind_card               cardname, cardid, token
//   GET  /ucenter/user/license.html, /ucenter/user/reset_password.html
//   GET  /user/my.html?data=...                echoes the decoded data value
// Accounts live in memory: a login answers the name and password back, as the real service does,
// with a new token each time; bind_card marks the token's account as checked.

#include <atomic>

#include "publisher.h"

namespace TestServers {

using namespace TavPlugin::Data::Json;

namespace {

std::atomic<int> tokens{0};

JObjectPtr Failure(int code, std::string_view msg) {
  auto body = MakeToken<JObject>();
  body->Set("code", code);
  body->Set("msg", msg);
  return body;
}

JObjectPtr LoggedIn(const std::string& name, PublisherContext::Account& account) {
  account.token = "token-" + std::to_string(++tokens);
  auto data = MakeToken<JObject>();
  data->Set("username", name);
  data->Set("password", account.password);
  data->Set("open_id", account.openId);
  data->Set("token", account.token);
  data->Set("id_card", account.idCard);
  auto body = MakeToken<JObject>();
  body->Set("code", 0);
  body->Set("msg", "");
  body->Set("data", data);
  return body;
}

bool HasAll(const httplib::Request& request, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (request.get_param_value(name).empty()) return false;
  }
  return true;
}

}  // namespace

void RegisterAccountRoutes(httplib::Server& server, PublisherContext& context) {
  Route(server, context, "POST", "/ucenter/user/login_with_username",
        [&context](const httplib::Request& request, httplib::Response& response) {
          if (!HasAll(request, {"username", "pwd", "appid", "device", "version"})) {
            ReplyJson(response, Failure(10, "missing field"));
            return;
          }
          std::lock_guard lock(context.mutex);
          auto found = context.accounts.find(request.get_param_value("username"));
          if (found == context.accounts.end() || found->second.password != request.get_param_value("pwd")) {
            ReplyJson(response, Failure(1, "wrong user name or password"));
            return;
          }
          ReplyJson(response, LoggedIn(found->first, found->second));
        });

  Route(server, context, "POST", "/ucenter/user/register_with_username",
        [&context](const httplib::Request& request, httplib::Response& response) {
          if (!HasAll(request, {"username", "pwd", "appid", "device", "version"})) {
            ReplyJson(response, Failure(10, "missing field"));
            return;
          }
          std::lock_guard lock(context.mutex);
          const std::string name = request.get_param_value("username");
          if (context.accounts.contains(name)) {
            ReplyJson(response, Failure(2, "user name taken"));
            return;
          }
          auto& account = context.accounts[name];
          account.password = request.get_param_value("pwd");
          account.openId = "open-" + name;
          ReplyJson(response, LoggedIn(name, account));
        });

  Route(server, context, "POST", "/ucenter/user/login_with_visitor",
        [&context](const httplib::Request& request, httplib::Response& response) {
          if (!HasAll(request, {"appid", "device", "version"})) {
            ReplyJson(response, Failure(10, "missing field"));
            return;
          }
          std::lock_guard lock(context.mutex);
          const std::string name = "visitor" + std::to_string(++context.visitors);
          auto& account = context.accounts[name];
          account.password = "pw" + std::to_string(context.visitors) + "secret";
          account.openId = "open-" + name;
          ReplyJson(response, LoggedIn(name, account));
        });

  Route(server, context, "POST", "/ucenter/user/bind_card",
        [&context](const httplib::Request& request, httplib::Response& response) {
          if (!HasAll(request, {"cardname", "cardid", "token"})) {
            ReplyJson(response, Failure(10, "missing field"));
            return;
          }
          std::lock_guard lock(context.mutex);
          for (auto& [name, account] : context.accounts) {
            if (account.token == request.get_param_value("token")) {
              account.idCard = true;
              ReplyJson(response, Failure(0, ""));
              return;
            }
          }
          ReplyJson(response, Failure(3, "unknown token"));
        });

  for (const char* page : {"/ucenter/user/license.html", "/ucenter/user/reset_password.html"}) {
    Route(server, context, "GET", page, [page](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string("<html><body>") + page + "</body></html>", "text/html");
    });
  }
  Route(server, context, "GET", "/user/my.html",
        [](const httplib::Request& request, httplib::Response& response) {
          response.set_content(request.get_param_value("data"), "text/plain");
        });
}

}  // namespace TestServers
