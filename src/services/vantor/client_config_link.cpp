#include "services/vantor/client_config_link.h"

#include "services/vantor/vantor_center.h"

namespace TavPlugin::VantorCenter {

int LinkClientConfig(GameClient::ClientConfig& config) {
  config.CheckUpdateURL = VantorCenter::CheckUpdateURL();
  config.FeedbackURL = VantorCenter::FeedBackURL();
  return VantorCenter::AddConfigListener([&config](const Data::Json::JObjectPtr& remote) {
    // The feedback address carries the account, which is known only after SetAccount.
    config.FeedbackURL = VantorCenter::FeedBackURL();
    config.UpdateServerConfig(remote);
  });
}

void UnlinkClientConfig(int id) {
  VantorCenter::RemoveConfigListener(id);
}

}  // namespace TavPlugin::VantorCenter
