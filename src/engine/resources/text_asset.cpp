/*
 * Hands out a view into contents_, starting past a three-byte UTF-8 mark.
 */
#include "engine/resources/text_asset.h"

namespace Engine {

std::string_view TextAsset::Text() const {
  std::string_view text = contents_;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text;
}

}  // namespace Engine
