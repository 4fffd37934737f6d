/*
 * Translates an item kind into its spelling through a switch without a default; a number that
 * matches no case reaches the final return and gives "".
 */
#include "client/item_types.h"

namespace GameClient {

std::string_view ItemTypeName(ItemType type) {
  switch (type) {
    case ItemType::Gold:
      return "Gold";
    case ItemType::PropRevoke:
      return "PropRevoke";
    case ItemType::PropMagic:
      return "PropMagic";
    case ItemType::PropShuffling:
      return "PropShuffling";
    case ItemType::WallPaper:
      return "WallPaper";
  }
  return "";
}

}  // namespace GameClient
