/*
 * Both hooks run the base handler, then start the same black fade; onlyOnResume silences the show
 * but not the resume.
 */
#include "ui/effects/ui_fade_in.h"

#include "ui/screen/black.h"

namespace TavUI {

namespace {
constexpr float kFadeSeconds = 0.5f;
}

void UIFadeIn::OnUIShow(const UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  if (!onlyOnResume) Black::FadeIn(kFadeSeconds);
}

void UIFadeIn::OnUIResume(bool fromCover) {
  UIBehaviour::OnUIResume(fromCover);
  if (fromCover) Black::FadeIn(kFadeSeconds);
}

}  // namespace TavUI
