#pragma once
// ITextTarget: what TextHelper fills. The UI toolkit's text components implement it; anything
// else that shows a text (a test double, a 3D label) may too.

#include <string>
#include <string_view>

namespace TavLocalization {

class ITextTarget {
 public:
  virtual ~ITextTarget() = default;

  virtual std::string_view GetText() const = 0;
  virtual void SetText(std::string text) = 0;
  // Drops the assigned font, so that a template stores no font that the language's font
  // reassigner would have to replace. A target without fonts ignores it.
  virtual void ClearFont() {}

 protected:
  ITextTarget() = default;
  ITextTarget(const ITextTarget&) = default;
  ITextTarget& operator=(const ITextTarget&) = default;
};

}  // namespace TavLocalization
