#include "services/vantor/client_config_link.h"

#include "services/vantor/vantor_center.h"

namespace TavPlugin::VantorCenter {

int LinkClientConfig(std::function<GameClient::ClientConfig*()> config) {
  if (GameClient::ClientConfig* now = config()) {
    now->CheckUpdateURL = VantorCenter::CheckUpdateURL();
    now->FeedbackURL = VantorCenter::FeedBackURL();
  }
  return VantorCenter::AddConfigListener([config = std::move(config)](const Data::Json::JObjectPtr& remote) {
    GameClient::ClientConfig* target = config();
    if (target == nullptr) return;
    // The feedback address carries the account, which is known only after SetAccount.
    target->FeedbackURL = VantorCenter::FeedBackURL();
    target->UpdateServerConfig(remote);
  });
}

void UnlinkClientConfig(int id) {
  VantorCenter::RemoveConfigListener(id);
}

}  // namespace TavPlugin::VantorCenter
