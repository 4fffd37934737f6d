#include "foundation/json/number_culture.h"

#include <array>
#include <atomic>

namespace TavPlugin::Data::Json {

namespace {

// The cultures the game's languages install. Separators are single characters: where a culture
// groups digits with a no-break space (fr-FR, ru-RU, pt-PT) a plain space stands for it, which
// parses the same texts the game writes itself.
constexpr std::array<NumberCulture, 12> kCultures = {
    NumberCulture("en-US", '.', ','), NumberCulture("zh-CN", '.', ','), NumberCulture("zh-TW", '.', ','),
    NumberCulture("ja-JP", '.', ','), NumberCulture("ko-KR", '.', ','), NumberCulture("de-DE", ',', '.'),
    NumberCulture("es-ES", ',', '.'), NumberCulture("it-IT", ',', '.'), NumberCulture("nl-NL", ',', '.'),
    NumberCulture("fr-FR", ',', ' '), NumberCulture("ru-RU", ',', ' '), NumberCulture("pt-PT", ',', ' '),
};

// Atomic only so that a socket thread formatting a number never reads a torn pointer.
std::atomic<const NumberCulture*> currentCulture{&kCultures[0]};

}  // namespace

const NumberCulture& NumberCulture::EnUs() {
  return kCultures[0];
}

const NumberCulture* NumberCulture::Find(std::string_view name) {
  for (const NumberCulture& culture : kCultures) {
    if (culture.Name() == name) return &culture;
  }
  return nullptr;
}

const NumberCulture& NumberCulture::Current() {
  return *currentCulture.load(std::memory_order_relaxed);
}

bool NumberCulture::SetCurrent(std::string_view name) {
  const NumberCulture* culture = Find(name);
  if (culture == nullptr) return false;
  currentCulture.store(culture, std::memory_order_relaxed);
  return true;
}

}  // namespace TavPlugin::Data::Json
