/*
 * Passes the modules' requests for a toast, the waiting indicator or the coin dialog to the
 * functions held in one process-wide set of links. An unset link is checked for before each call,
 * because calling an empty std::function throws.
 */
#include "client/client_ui.h"

#include <utility>

#include "engine/log.h"

namespace GameClient {
namespace {

ClientUi::Links& CurrentLinks() {
  // Starts with every link empty, so calls made before SetLinks do no harm.
  static ClientUi::Links links;
  return links;
}

}  // namespace

void ClientUi::SetLinks(Links links) {
  CurrentLinks() = std::move(links);
}

const ClientUi::Links& ClientUi::GetLinks() {
  return CurrentLinks();
}

void ClientUi::Tip(std::string_view text) {
  const Links& links = CurrentLinks();
  if (!links.tip) {
    Engine::Log::Info("[ClientUi] no toast yet: {}", text);
    return;
  }
  links.tip(std::string(text));
}

void ClientUi::ShowWait() {
  const Links& links = CurrentLinks();
  if (!links.showWait) {
    Engine::Log::Info("[ClientUi] no waiting indicator yet");
    return;
  }
  links.showWait();
}

void ClientUi::HideWait() {
  const Links& links = CurrentLinks();
  // Does nothing when unlinked, without the log line the other calls leave.
  if (links.hideWait) links.hideWait();
}

void ClientUi::OpenCoinDialog() {
  const Links& links = CurrentLinks();
  if (!links.openCoinDialog) {
    Engine::Log::Info("[ClientUi] no coin dialog yet");
    return;
  }
  links.openCoinDialog();
}

}  // namespace GameClient
