/*
 * Each method hands one fixed dictionary name to the shared LocalizedDict, so the caller's order
 * of calls decides overrides.
 */
#include "foundation/localization/l_string.h"

#include "foundation/localization/localized_dict.h"

namespace TavLocalization {

void LString::Load_RuvoText() {
  LocalizedDict::Ins().Load("RuvoText");
}

void LString::Load_ScriptText() {
  LocalizedDict::Ins().Load("ScriptText");
}

void LString::Load_UIPrefabText() {
  LocalizedDict::Ins().Load("UIPrefabText");
}

}  // namespace TavLocalization
