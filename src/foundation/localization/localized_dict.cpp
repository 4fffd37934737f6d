#include "foundation/localization/localized_dict.h"

#include <exception>

#include "engine/log.h"
#include "engine/log_excerpt.h"
#include "engine/resources/text_asset.h"
#include "foundation/json/json_exception.h"
#include "foundation/json/json_reader.h"
#include "foundation/json/number_culture.h"
#include "foundation/localization/composite_format.h"
#include "foundation/localization/l_resources.h"
#include "foundation/localization/localized_util.h"

namespace TavLocalization {

namespace {

namespace Json = TavPlugin::Data::Json;

// Reads the flat object member by member rather than through JObject, which keeps only the last
// of two equal keys: a key repeated inside one file must be reported too.
template <typename OnText>
void ReadTexts(std::string_view text, OnText&& onText) {
  Json::JsonReader reader(text);
  if (!reader.Read() || reader.Token() != Json::JsonToken::ObjectStart)
    throw Json::JsonException("the dictionary is not a JSON object");
  while (reader.Read()) {
    if (reader.Token() == Json::JsonToken::ObjectEnd) return;
    const std::string key(reader.StringValue());  // a PropertyName: the reader allows nothing else here
    if (!reader.Read() || reader.Token() != Json::JsonToken::String)
      throw Json::JsonException("the value of \"" + key + "\" is not a text");
    onText(key, std::string(reader.StringValue()));
  }
  throw Json::JsonException("the dictionary ends inside its object");
}

}  // namespace

LocalizedDict& LocalizedDict::Ins() {
  static LocalizedDict instance;
  return instance;
}

void LocalizedDict::Load(std::string_view resourceName) {
  const Engine::TextAsset* resource =
      TavPlugin::Localization::LResources::Load<Engine::TextAsset>(resourceName);
  if (resource == nullptr) {
    Engine::Log::Error("没有找到当前语言对应的资源" + std::string(resourceName));
    return;
  }
  try {
    ReadTexts(resource->Text(), [this](const std::string& key, std::string value) {
      const auto [entry, added] = dict_.try_emplace(key, std::move(value));
      if (!added) {
        Engine::Log::Error("发现重复的key" + Engine::ExcerptForLog(key) + ",将替换该key对应的值");
        entry->second = std::move(value);
      }
    });
  } catch (const std::exception& error) {
    // The texts before the fault stay: a half-read dictionary shows more than none.
    Engine::Log::Error("[LocalizedDict] The text dictionary '{}' is broken, reading stopped: {}",
                       resourceName, Engine::ExcerptForLog(error.what()));
  }
}

std::string LocalizedDict::Localized(std::string_view key, std::span<const FormatArg> args) const {
  std::string text;
  if (const auto found = dict_.find(std::string(key)); found != dict_.end()) {
    text = found->second;
    if (!args.empty() && !text.empty()) {
      FormatResult formatted = FormatComposite(text, args, Json::NumberCulture::Current());
      if (formatted.Ok()) {
        text = std::move(formatted.text);
      } else {
        // The screen that asked still gets a readable text; the fault is the dictionary's.
        Engine::Log::Error("[LocalizedDict] The text of '{}' does not fit its {} argument(s): {}", key,
                           args.size(), formatted.error);
      }
    }
  }
  if (!text.empty()) return LocalizedUtil::RecoverNewLine(text);
  Engine::Log::Error("没有找到相应的本地化字符串:" + std::string(key));
  return std::string(key);
}

}  // namespace TavLocalization
