#pragma once
// WordFilterModule: masks listed words in texts the player types. The list is the text resource
// "WordFilter", one word per CR LF line, loaded in Ready; until it has arrived (or when there is
// none) nothing is masked. It saves nothing. No screen of this game calls Filter yet.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/base_module.h"

namespace GameClient {

class WordFilterModule final : public BaseModule {
 public:
  // The text resource of the word list.
  static constexpr std::string_view txtName = "WordFilter";

  WordFilterModule();
  ~WordFilterModule() override;

  // --- BaseModule ---
  void Init(const JsonLiteDB& db, const JObjectPtr& json, std::function<void()> cb) override;
  // Starts loading the word list; it arrives in a later frame.
  void Ready() override;
  void Destroy() override {}
  std::string ToJsonKey() const override { return {}; }
  JObjectPtr ToJsonValue() const override { return nullptr; }

  // --- Word list ---
  // The list split at every CR LF, empty lines kept (Filter skips them). A file with bare LF line
  // ends is one word.
  void SetFilterWords(std::string_view text);
  // Nothing until loaded.
  const std::optional<std::vector<std::string>>& FilterWords() const { return filterWords_; }

  // --- Filtering ---
  // Masks every listed word that appears in content as a subsequence, ignoring case one code
  // point at a time, with at most filterDeep characters between two matched ones (a repeat of
  // the word's first character is not held to that gap). Every code point from the first to the
  // last matched one becomes one copy of mask, and the word is looked for again until it no
  // longer appears; only the first occurrence of each character is tried.
  //   result:    the masked text; content as given (trimmed with trim) when nothing was masked.
  //   checkOnly: answers true at the first word found, masking nothing.
  // Every occurrence of mask is taken out of a word before it is looked for.
  // Answers whether anything was masked (with checkOnly: found). False, with result the
  // (trimmed) content, before the list has loaded, and, with an error line, for an empty mask or
  // one that, ignoring case, has a character of a word in it once the mask is taken out of the
  // word (the masked text would match the word forever).
  bool Filter(std::string_view content, std::string& result, int filterDeep, bool checkOnly, bool trim,
              std::string_view mask) const;

 private:
  std::optional<std::vector<std::string>> filterWords_;
  // Lets a load answered after this module is gone find it gone.
  std::shared_ptr<WordFilterModule*> self_;
};

}  // namespace GameClient
