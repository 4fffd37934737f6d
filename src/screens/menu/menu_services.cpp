#include "screens/menu/menu_services.h"

#include "engine/log.h"

namespace Screens {
namespace {

MenuServices::Links& Stored() {
  static MenuServices::Links links;
  return links;
}

}  // namespace

void MenuServices::SetLinks(Links links) {
  Stored() = std::move(links);
}
const MenuServices::Links& MenuServices::GetLinks() {
  return Stored();
}

void MenuServices::ShowVideo(std::function<void()> onFinish) {
  if (!Stored().showVideo) {
    Engine::Log::Warning("[Screens] no advert service: the video is not shown");
    return;
  }
  Stored().showVideo(std::move(onFinish));
}

void MenuServices::Stat(std::string_view eventId, const StatParams& params) {
  if (!Stored().stat) {
    Engine::Log::Info("[Screens] statistics event {} (no statistics service)", eventId);
    return;
  }
  Stored().stat(eventId, params);
}

}  // namespace Screens
