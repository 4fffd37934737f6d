#pragma once
// LString: the three text dictionaries the game ships per language, loaded into LocalizedDict
// in this order (a later one overrides an earlier one's keys): "RuvoText" (the publisher's
// account and plugin texts), "ScriptText" (texts the code shows: toasts, formatted messages),
// "UIPrefabText" (texts of the templates).

namespace TavLocalization {

class LString {
 public:
  static void Load_RuvoText();
  static void Load_ScriptText();
  static void Load_UIPrefabText();
};

}  // namespace TavLocalization
