/*
 * Finds listed words scattered through a text as loose subsequences and overwrites the stretch
 * each one covers with a mask. Text comes in as UTF-8 and is worked on as code points, so gaps and
 * masks count characters, not bytes. The word list is filled by an asynchronous load that reaches
 * the module through a small shared cell, which the destructor clears. Filtering reads the list
 * without changing it.
 */
#include "client/word_filter_module.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/log.h"
#include "engine/resources/text_asset.h"
#include "foundation/json/utf16.h"
#include "foundation/resources/u_resources.h"
#include "foundation/util/code_point_case.h"

namespace GameClient {
namespace {

using TavPlugin::Text::EqualIgnoringCase;
using TavPlugin::Text::IsWhiteSpaceCodePoint;

std::u32string Decode(std::string_view text) {
  std::u32string codes;
  // DecodeUtf8 moves at past what it read, which is why the loop has no step of its own.
  for (std::size_t at = 0; at < text.size();)
    codes.push_back(TavPlugin::Data::Json::DecodeUtf8(text, at));
  return codes;
}

std::string Encode(std::u32string_view codes) {
  std::string text;
  for (const char32_t code : codes)
    TavPlugin::Data::Json::AppendUtf8(text, code);
  return text;
}

struct Span {
  std::size_t first = 0;
  std::size_t last = 0;
};

std::u32string Trimmed(std::u32string text) {
  const auto notSpace = [](char32_t code) { return !IsWhiteSpaceCodePoint(code); };
  const auto begin = std::find_if(text.begin(), text.end(), notSpace);
  const auto end = std::find_if(text.rbegin(), text.rend(), notSpace).base();
  // In a text of nothing but white space, begin lands at the end and end at the start, so the test
  // fails and the answer is empty.
  return begin < end ? std::u32string(begin, end) : std::u32string();
}

// Every occurrence of part taken out, left to right (exact code points, as a plain replace).
std::u32string Without(std::u32string word, const std::u32string& part) {
  // part must not be empty, or find would succeed at the same place forever. The search resumes
  // where the cut was made, so a copy formed across the cut stays: ab taken out of aabb leaves ab.
  for (std::size_t at = word.find(part); at != std::u32string::npos; at = word.find(part, at))
    word.erase(at, part.size());
  return word;
}

std::size_t FindIgnoringCase(const std::u32string& text, char32_t code, std::size_t from) {
  for (std::size_t at = from; at < text.size(); ++at) {
    if (EqualIgnoringCase(text[at], code)) return at;
  }
  return std::u32string::npos;
}

// The word as a subsequence of the text: the first occurrence of each character after the
// previous one decides, with no retry from a later position.
std::optional<Span> Match(const std::u32string& text, const std::u32string& word, int filterDeep) {
  std::optional<std::size_t> first;
  std::optional<std::size_t> last;
  // For bad in b-a-d the matches land at 0, 2 and 4. Each step of 2 passes with filterDeep 1
  // (limit 2) and fails with 0 (limit 1).
  for (const char32_t code : word) {
    const std::size_t from = last ? *last + 1 : 0;
    if (from >= text.size()) return std::nullopt;
    const std::size_t at = FindIgnoringCase(text, code, from);
    if (at == std::u32string::npos) return std::nullopt;
    // Held to the gap unless it is the word's first character again: that is how the list's
    // matching has always read, and changing it would mask different texts.
    if (last && code != word.front() &&
        static_cast<long long>(at) - static_cast<long long>(*last) > static_cast<long long>(filterDeep) + 1)
      return std::nullopt;
    if (!first) first = at;
    last = at;
  }
  if (!first) return std::nullopt;
  return Span{*first, *last};
}

// Compares as Match does, so a mask that shares nothing with a word cannot be matched by it.
bool SharesACharacter(const std::u32string& mask, const std::u32string& word) {
  return std::any_of(mask.begin(), mask.end(), [&word](char32_t maskCode) {
    return std::any_of(word.begin(), word.end(),
                       [maskCode](char32_t wordCode) { return EqualIgnoringCase(maskCode, wordCode); });
  });
}

}  // namespace

WordFilterModule::WordFilterModule() : self_(std::make_shared<WordFilterModule*>(this)) {}

// Empties the cell before the members go, so a callback still holding it reads null, not a
// dangling pointer.
WordFilterModule::~WordFilterModule() {
  *self_ = nullptr;
}

void WordFilterModule::Init(const JsonLiteDB& /*db*/, const JObjectPtr& /*json*/, std::function<void()> cb) {
  cb();
}

void WordFilterModule::Ready() {
  TavPlugin::Res::UResources::LoadAsync<Engine::TextAsset>(
      txtName, [self = std::weak_ptr<WordFilterModule*>(self_)](Engine::TextAsset* asset) {
        const std::shared_ptr<WordFilterModule*> alive = self.lock();
        // Tested before the asset, so a module that is gone neither takes a list nor logs a
        // warning.
        if (alive == nullptr || *alive == nullptr) return;
        if (asset == nullptr) {
          Engine::Log::Warning("[WordFilterModule] no word list '{}': nothing is masked", txtName);
          return;
        }
        (*alive)->SetFilterWords(asset->Text());
      });
}

void WordFilterModule::SetFilterWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  for (std::size_t end = text.find("\r\n"); end != std::string_view::npos; end = text.find("\r\n", start)) {
    words.emplace_back(text.substr(start, end - start));
    start = end + 2;
  }
  // The rest after the last CR LF is kept even when empty, so an empty text gives a list of one
  // empty word.
  words.emplace_back(text.substr(start));
  filterWords_ = std::move(words);
}

bool WordFilterModule::Filter(std::string_view content, std::string& result, int filterDeep, bool checkOnly,
                              bool trim, std::string_view mask) const {
  std::u32string text = Decode(content);
  if (trim) text = Trimmed(std::move(text));
  // Set before the early returns, so the caller gets the content on each of them. Untrimmed
  // content is copied byte for byte, not encoded again.
  result = trim ? Encode(text) : std::string(content);
  if (!filterWords_) return false;

  const std::u32string maskCodes = Decode(mask);
  // Has to come before Without, which would loop forever on an empty part.
  if (maskCodes.empty()) {
    Engine::Log::Error("[WordFilterModule] an empty mask cannot mask anything");
    return false;
  }
  // All words are checked before the first is looked for, so a refused mask leaves no text half
  // masked.
  std::vector<std::u32string> words;
  for (const std::string& listed : *filterWords_) {
    std::u32string word = Without(Decode(listed), maskCodes);
    if (word.empty()) continue;
    if (SharesACharacter(maskCodes, word)) {
      Engine::Log::Error("[WordFilterModule] the mask '{}' has a character of the word '{}': refused", mask,
                         listed);
      return false;
    }
    words.push_back(std::move(word));
  }

  bool masked = false;
  // Each word sees the text as earlier words left it: with bad then ado listed, bado becomes ***o
  // and ado is no longer found.
  for (const std::u32string& word : words) {
    // Ends: every pass turns at least the word's first matched character into the mask, which
    // matches no character of the word.
    while (const std::optional<Span> span = Match(text, word, filterDeep)) {
      if (checkOnly) return true;
      std::u32string replacement;
      // One whole mask per code point, so a longer mask makes the text grow: a span of 3 with <>
      // becomes 6 code points.
      for (std::size_t at = span->first; at <= span->last; ++at)
        replacement += maskCodes;
      text.replace(span->first, span->last - span->first + 1, replacement);
      masked = true;
    }
  }
  if (masked) result = Encode(text);
  return masked;
}

}  // namespace GameClient
