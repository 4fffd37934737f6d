#pragma once
// TextAsset: the contents of a .txt, .json or .bytes file among the resources, as text and as
// bytes (the config tables, the text dictionaries, encrypted blobs).

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/resources/resource.h"

namespace Engine {

class TextAsset final : public Resource {
 public:
  explicit TextAsset(std::string contents) : contents_(std::move(contents)) {}

  // The contents as UTF-8 text, without a leading byte-order mark (editors on Windows add one).
  std::string_view Text() const;
  // The file's bytes exactly as stored.
  std::span<const std::byte> Bytes() const { return std::as_bytes(std::span(contents_)); }
  const std::string& RawContents() const { return contents_; }

 private:
  std::string contents_;
};

}  // namespace Engine
