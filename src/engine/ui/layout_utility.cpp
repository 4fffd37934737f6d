/*
 * Answers how large an object wants to be on one axis by merging the answers of its components.
 * The public getters all end in Get, which asks the enabled layout elements in turn and folds each
 * reply into one Answer through Consider. For the preferred size it then adds the natural sizes of
 * texts and images to the same Answer. Nothing is kept between calls, so a reply reflects the
 * components as they are at that moment.
 */
#include "engine/ui/layout_utility.h"

#include <algorithm>
#include <limits>

#include "engine/object/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/text.h"

namespace Engine::LayoutUtility {
namespace {

enum class Property { Min, Preferred, Flexible };

// Starts at the lowest possible priority, so the first usable value replaces it whatever its own
// priority; the 0 stays when nobody gives a value.
struct Answer {
  float value = 0.0f;
  int priority = std::numeric_limits<int>::min();
};

// Folds one element's value into the answer by the priority rule.
void Consider(Answer& answer, float value, int priority) {
  // Dropped before priorities are compared, so an element that leaves a property unset cannot hide
  // a lower one: -1 at priority 1 and 40 at priority 0 give 40.
  if (value < 0.0f) return;
  // A higher priority wins even with a smaller value: 100 at priority 0, then 30 at priority 1
  // gives 30, and a further 50 at priority 1 gives 50.
  if (priority > answer.priority) {
    answer = {value, priority};
  } else if (priority == answer.priority) {
    answer.value = std::max(answer.value, value);
  }
}

float ElementValue(const ILayoutElement& element, Property property, int axis) {
  switch (property) {
    case Property::Min:
      return axis == 0 ? element.MinWidth() : element.MinHeight();
    case Property::Preferred:
      return axis == 0 ? element.PreferredWidth() : element.PreferredHeight();
    case Property::Flexible:
      return axis == 0 ? element.FlexibleWidth() : element.FlexibleHeight();
  }
  // Reached only by a value outside the enum; being negative, it is ignored by Consider.
  return -1.0f;
}

// The image's sprite in canvas units: the whole sprite when simple or filled, only its border
// when sliced or tiled (the middle stretches, so it asks for nothing).
float ImagePreferred(const Image& image, int axis) {
  const Sprite* sprite = image.ActiveSprite();
  if (sprite == nullptr) return 0.0f;
  const float pixelsPerUnit = image.PixelsPerUnit();
  if (pixelsPerUnit <= 0.0f) return 0.0f;
  if (image.Type() == ImageType::Sliced || image.Type() == ImageType::Tiled) {
    const Vector4 border = sprite->Border();  // left, bottom, right, top
    // Borders of 12 left and 8 right at 2 pixels per unit ask for a width of 10.
    return (axis == 0 ? border.x + border.z : border.y + border.w) / pixelsPerUnit;
  }
  return sprite->GetRect().Size()[axis] / pixelsPerUnit;
}

float Get(const RectTransform& rect, Property property, int axis) {
  const auto* object = dynamic_cast<const SceneObject*>(rect.Owner());
  if (object == nullptr || !object->ActiveInHierarchy()) return 0.0f;
  Answer answer;
  for (ILayoutElement* element : object->GetComponents<ILayoutElement>()) {
    // An element that is not a Behaviour has no enabled switch, so it counts whenever the object
    // is active.
    const auto* behaviour = dynamic_cast<const Behaviour*>(element);
    if (behaviour != nullptr && !behaviour->IsActiveAndEnabled()) continue;
    Consider(answer, ElementValue(*element, property, axis), element->LayoutPriority());
  }
  // Graphics with a natural size answer at priority 0, as a text or an image itself would.
  if (property == Property::Preferred) {
    // These join the same answer: an element at priority 1 overrides the text's size, one at
    // priority 0 competes by size, and one below 0 loses to it.
    for (const Text* text : object->GetComponents<Text>()) {
      if (text->IsActiveAndEnabled())
        Consider(answer, axis == 0 ? text->PreferredWidth() : text->PreferredHeight(), 0);
    }
    for (const Image* image : object->GetComponents<Image>()) {
      if (image->IsActiveAndEnabled()) Consider(answer, ImagePreferred(*image, axis), 0);
    }
  }
  return answer.value;
}

}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
  return Get(rect, Property::Min, axis);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
  // A min of 80 with a preferred size of 50 gives 80, even when the 50 came from a higher
  // priority.
  return std::max(Get(rect, Property::Min, axis), Get(rect, Property::Preferred, axis));
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
  return Get(rect, Property::Flexible, axis);
}

float GetMinWidth(const RectTransform& rect) {
  return GetMinSize(rect, 0);
}
float GetPreferredWidth(const RectTransform& rect) {
  return GetPreferredSize(rect, 0);
}
float GetFlexibleWidth(const RectTransform& rect) {
  return GetFlexibleSize(rect, 0);
}
float GetMinHeight(const RectTransform& rect) {
  return GetMinSize(rect, 1);
}
float GetPreferredHeight(const RectTransform& rect) {
  return GetPreferredSize(rect, 1);
}
float GetFlexibleHeight(const RectTransform& rect) {
  return GetFlexibleSize(rect, 1);
}

}  // namespace Engine::LayoutUtility
