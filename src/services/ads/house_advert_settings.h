#pragma once
// The house adverts' limits. The resource "Settings/HouseAdverts" holds them:
//   {"MaxPictureBytes": 4194304}
// A missing file or member keeps the default; a value that is no positive whole number is logged
// and keeps it too.

#include <cstdint>
#include <string_view>

namespace GameClient::Services {

struct HouseAdvertSettings {
  // An advert picture larger than this is refused while it downloads.
  std::uint64_t maxPictureBytes = std::uint64_t{4} << 20;

  static HouseAdvertSettings Parse(std::string_view text);
  // From the built-in resource; the defaults without one.
  static HouseAdvertSettings Load();
};

}  // namespace GameClient::Services
