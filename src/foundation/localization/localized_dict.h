#pragma once
// LocalizedDict: every text the game shows, by key, for the current language. The menu fills it
// at boot from the three text dictionaries (LString) after choosing the language, and empties it
// when it is destroyed. There is no fallback to another language: a key missing from the current
// language's dictionaries shows as the key itself.
//
// A dictionary resource is a text resource holding one flat JSON object of key to text, loaded
// through LResources (the language's folder first). In a text "$$$" stands for a line break.

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/localization/format_arg.h"

namespace TavLocalization {

class LocalizedDict {
 public:
  // The one dictionary, made empty on first use.
  static LocalizedDict& Ins();

  // Adds the resource's texts in document order. A key already present (from this or an earlier
  // resource) is logged ("发现重复的key<key>,将替换该key对应的值") and takes the new text. A missing
  // resource is logged ("没有找到当前语言对应的资源<name>") and changes nothing; a resource that is not
  // an object of texts is logged and keeps the texts read before the fault.
  void Load(std::string_view resourceName);
  void UnLoad() { dict_.clear(); }

  // The key's text formatted with args (none: the text as it is), "$$$" turned into "\r\n".
  // A missing key or empty text logs "没有找到相应的本地化字符串:<key>" and gives the key. A text
  // whose format items do not fit the args is logged and given unformatted.
  std::string Localized(std::string_view key, std::span<const FormatArg> args) const;

  const std::unordered_map<std::string, std::string>& Dict() const { return dict_; }

 private:
  LocalizedDict() = default;

  std::unordered_map<std::string, std::string> dict_;
};

}  // namespace TavLocalization
