#pragma once
// NativeModuleHost: what the native module fills in, and asks of, the rest of the client. The
// default reaches the running client (Client::Ins()); tests give their own.

#include <functional>
#include <string>

#include "foundation/json/j_object.h"

namespace GameClient {

struct NativeModuleHost {
  using JObjectPtr = TavPlugin::Data::Json::JObjectPtr;

  // The client config's native layer, from the init answer's "Config" (never null here).
  std::function<void(const JObjectPtr&)> updateNativeConfig;
  // The client config's third layer, from each "Config.Update" event (null when the event's
  // content was no object).
  std::function<void(const JObjectPtr&)> updateThirdConfig;
  // The account's login data, from the init answer's "LoginData"; null when it has none.
  std::function<void(const JObjectPtr&)> setLoginData;
  // The TV build (ClientConfig::TVMode): web pages show as QR codes instead of opening.
  std::function<bool()> isTVMode;
  // Shows the address as a QR code dialog (TV mode).
  std::function<void(const std::string& url)> showUrlAsQRCode;
};

// The host of the running client: its config's layers and TV mode. Login data and the QR code
// dialog belong to modules and screens that register for them (SetLoginDataSink,
// SetQRCodeDialog); until then the login data is dropped and a TV-mode address is logged.
NativeModuleHost DefaultNativeModuleHost();

// Where the default host hands the init answer's login data (the login module).
void SetLoginDataSink(std::function<void(const TavPlugin::Data::Json::JObjectPtr&)> sink);
// What the default host opens for an address in TV mode (the QR code dialog).
void SetQRCodeDialog(std::function<void(const std::string& url)> show);

}  // namespace GameClient
