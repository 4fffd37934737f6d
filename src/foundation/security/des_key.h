#pragma once
// The DES family's key assets: a key text and an iv text, kept outside the code (see
// CipherKeys for where they are looked up). DEFAULT_NAME is the asset that every text this
// system stores under "the default DES key" is written and read with.
//
// Key(path), IV(path), DefaultKey(), DefaultIV() and Default() come from KeyAsset.

#include <string_view>

#include "foundation/security/key_asset.h"

namespace TavPlugin::Security {

class DESKey : public KeyAsset<DESKey> {
 public:
  static constexpr std::string_view DEFAULT_NAME = "DESKey";
};

}  // namespace TavPlugin::Security
