// House adverts: the advert record, its reward claim and its picture.
//   POST /api/Adv/get_adv         {app_id, udid}          -> {"code": 1, "data": record}
//   POST /api/Adv/get_adv_reward  {app_id, udid, adv_id}  -> {"code": 1, "data": {"reward": b}}
//   GET  /pic/<name>              the file <root>/pic/<name>
// A claim pays once per device and advert, then answers false. The record is advert 1, a page
// to view, whose picture is this server's /pic/1.png.

#include <filesystem>
#include <fstream>
#include <sstream>

#include "publisher.h"

namespace TestServers {

using namespace TavPlugin::Data::Json;

namespace {

JObjectPtr Answer(int code, std::string_view msg, JObjectPtr data) {
  auto body = MakeToken<JObject>();
  body->Set("code", code);
  body->Set("msg", msg);
  if (data) body->Set("data", data);
  return body;
}

}  // namespace

void RegisterAdvertRoutes(httplib::Server& server, PublisherContext& context) {
  Route(server, context, "POST", "/api/Adv/get_adv",
        [](const httplib::Request& request, httplib::Response& response) {
          if (request.get_param_value("app_id").empty() || request.get_param_value("udid").empty()) {
            ReplyJson(response, Answer(0, "app_id and udid are needed", nullptr));
            return;
          }
          auto record = MakeToken<JObject>();
          record->Set("id", 1);
          record->Set("type", 2);
          record->Set("url", "https://adverts.invalid/page/1");
          record->Set("img", "http://" + request.get_header_value("Host") + "/pic/1.png");
          record->Set("rewarded", false);
          ReplyJson(response, Answer(1, "", record));
        });

  Route(server, context, "POST", "/api/Adv/get_adv_reward",
        [&context](const httplib::Request& request, httplib::Response& response) {
          const std::string udid = request.get_param_value("udid");
          const std::string advert = request.get_param_value("adv_id");
          if (request.get_param_value("app_id").empty() || udid.empty() || advert.empty()) {
            ReplyJson(response, Answer(0, "app_id, udid and adv_id are needed", nullptr));
            return;
          }
          bool first = false;
          {
            std::lock_guard lock(context.mutex);
            first = context.claims.insert(udid + "/" + advert).second;
          }
          context.state.Update(
              [](JObject& counters) { counters.Set("claims", counters["claims"]->OptInt() + 1); });
          auto data = MakeToken<JObject>();
          data->Set("reward", first);
          ReplyJson(response, Answer(1, "", data));
        });

  Route(server, context, "GET", R"(/pic/([A-Za-z0-9_.-]+))",
        [&context](const httplib::Request& request, httplib::Response& response) {
          const std::string name = request.matches[1];
          std::ifstream in(std::filesystem::path(context.root) / "pic" / name, std::ios::binary);
          if (context.root.empty() || name.starts_with(".") || !in) {
            response.status = 404;
            return;
          }
          std::ostringstream bytes;
          bytes << in.rdbuf();
          context.state.Update(
              [](JObject& counters) { counters.Set("pictures", counters["pictures"]->OptInt() + 1); });
          response.set_content(bytes.str(), "image/png");
        });
}

}  // namespace TestServers
