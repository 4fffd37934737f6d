#pragma once
// What a redeem answer grants. The answer is checked whole first, so a garbled reply can never
// hand out part of its coins: it must be an array whose every entry is [name (text), count
// (whole number)], with any further elements ignored. Of the entries only "coin" counts, and only
// a positive count; the sum saturates rather than wrapping.
//
//   std::optional<RedeemGrant> grant = ReadRedeemAnswer(ret);
//   if (grant && !grant->empty) bag->AddCoin(CoinsToAdd(grant->coins), false);

#include <cstdint>
#include <optional>

#include "foundation/json/j_token.h"

namespace Screens {

struct RedeemGrant {
  // No entries at all: nothing to grant, and the dialog stays for another try.
  bool empty = true;
  std::int64_t coins = 0;
};

// Nothing for an answer that is not a well-formed list of entries.
std::optional<RedeemGrant> ReadRedeemAnswer(const TavPlugin::Data::Json::JTokenPtr& answer);

// The bag takes an int: larger sums are capped there.
int CoinsToAdd(std::int64_t coins);

}  // namespace Screens
