#pragma once
// The limits of the payment exchanges. The resource "Settings/PayOrder" holds them:
//   {"MaxPayResultCount": 1000}
// A missing file or member keeps the default; a value that is no positive whole number is logged
// and keeps it too.

#include <string_view>

namespace TavPlugin::VantorCenter {

struct PayOrderSettings {
  // A pay result's "count" above this is taken for a garbled record and skipped: one bad number
  // must not turn into millions of copies of the goods.
  int maxPayResultCount = 1000;

  // From the settings text; defaults where it says nothing usable.
  static PayOrderSettings Parse(std::string_view text);
  // From the built-in resource; the defaults without one.
  static PayOrderSettings Load();
};

}  // namespace TavPlugin::VantorCenter
