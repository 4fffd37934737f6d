/*
 * Builds a host whose functions look up their target when they are called, not when the host is
 * made. The client comes from Client::Ins(), and the login data sink and the QR code dialog from
 * two process-wide slots, so a host made before any of these exists picks it up later.
 */
#include "services/native/native_module_host.h"

#include <utility>

#include "client/client.h"
#include "engine/log.h"
#include "engine/web/web_url.h"

namespace GameClient {
namespace {

// The slot is a static inside a function, so it is built at first use and can be set even while
// other statics are still being initialised.
std::function<void(const TavPlugin::Data::Json::JObjectPtr&)>& LoginDataSink() {
  static std::function<void(const TavPlugin::Data::Json::JObjectPtr&)> sink;
  return sink;
}

std::function<void(const std::string&)>& QRCodeDialog() {
  static std::function<void(const std::string&)> show;
  return show;
}

}  // namespace

void SetLoginDataSink(std::function<void(const TavPlugin::Data::Json::JObjectPtr&)> sink) {
  LoginDataSink() = std::move(sink);
}

void SetQRCodeDialog(std::function<void(const std::string& url)> show) {
  QRCodeDialog() = std::move(show);
}

NativeModuleHost DefaultNativeModuleHost() {
  NativeModuleHost host;
  host.updateNativeConfig = [](const NativeModuleHost::JObjectPtr& config) {
    // With no running client the config is dropped without a log line.
    if (Client* client = Client::Ins()) client->Config().UpdateNativeConfig(config);
  };
  host.updateThirdConfig = [](const NativeModuleHost::JObjectPtr& config) {
    if (Client* client = Client::Ins()) client->Config().UpdateThirdConfig(config);
  };
  host.setLoginData = [](const NativeModuleHost::JObjectPtr& data) {
    if (LoginDataSink()) LoginDataSink()(data);
  };
  host.isTVMode = [] {
    const Client* client = Client::Ins();
    return client != nullptr && client->Config().TVMode;
  };
  host.showUrlAsQRCode = [](const std::string& url) {
    if (QRCodeDialog()) {
      QRCodeDialog()(url);
    } else {
      Engine::Log::Warning("[Native] no QR code dialog to show {}", Engine::UrlForLog(url));
    }
  };
  return host;
}

}  // namespace GameClient
