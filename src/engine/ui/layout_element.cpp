/*
 * Stores an object's layout settings and marks its rect for a layout rebuild when one of them
 * really changes, or when the component is enabled, disabled or moved to another parent. No sizes
 * are computed here.
 */
#include "engine/ui/layout_element.h"

#include "engine/object/scene_object.h"
#include "engine/ui/layout_rebuilder.h"

namespace Engine {

void LayoutElement::Describe(ComponentDescriptor<LayoutElement>& d) {
  d.Property("ignoreLayout", &LayoutElement::SetIgnoreLayout)
      .Property("minWidth", &LayoutElement::SetMinWidth)
      .Property("minHeight", &LayoutElement::SetMinHeight)
      .Property("preferredWidth", &LayoutElement::SetPreferredWidth)
      .Property("preferredHeight", &LayoutElement::SetPreferredHeight)
      .Property("flexibleWidth", &LayoutElement::SetFlexibleWidth)
      .Property("flexibleHeight", &LayoutElement::SetFlexibleHeight)
      .Property("layoutPriority", &LayoutElement::SetLayoutPriority);
}

namespace {

// Only ever sets changed to true, so the caller must start it at false.
template <typename T>
void Assign(T& field, T value, bool& changed) {
  if (field == value) return;
  field = value;
  changed = true;
}

}  // namespace

// Defines one setter per use. Writing the current value again stops at the comparison and marks
// nothing, so repeated sets cause no rebuild.
#define LAYOUT_ELEMENT_SETTER(Name, field, Type) \
  void LayoutElement::Name(Type value) {         \
    bool changed = false;                        \
    Assign(field, value, changed);               \
    if (changed) SetDirty();                     \
  }

LAYOUT_ELEMENT_SETTER(SetIgnoreLayout, ignoreLayout_, bool)
LAYOUT_ELEMENT_SETTER(SetMinWidth, minWidth_, float)
LAYOUT_ELEMENT_SETTER(SetMinHeight, minHeight_, float)
LAYOUT_ELEMENT_SETTER(SetPreferredWidth, preferredWidth_, float)
LAYOUT_ELEMENT_SETTER(SetPreferredHeight, preferredHeight_, float)
LAYOUT_ELEMENT_SETTER(SetFlexibleWidth, flexibleWidth_, float)
LAYOUT_ELEMENT_SETTER(SetFlexibleHeight, flexibleHeight_, float)
LAYOUT_ELEMENT_SETTER(SetLayoutPriority, layoutPriority_, int)

#undef LAYOUT_ELEMENT_SETTER

void LayoutElement::OnEnable() {
  SetDirty();
}

// Marks the layout here too, so that it is worked out again once this element's settings drop out.
void LayoutElement::OnDisable() {
  SetDirty();
}

void LayoutElement::OnTransformParentChanged() {
  SetDirty();
}

void LayoutElement::SetDirty() {
  RectTransform* rect = GetSceneObject().GetRectTransform();
  // Without a RectTransform the new value is still kept, but nothing is marked.
  if (rect != nullptr) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace Engine
