#pragma once
// Where a back control's press goes: the stack the control's instance was opened on, and only
// while that instance is in the stack's top group. A dialog group holds its dimmer and its
// dialog, and an overlay leaves the groups beneath it active, so without this rule every back
// control on screen would close a group for the same press.

#include "engine/object/scene_object.h"
#include "ui/stack/ui_stack.h"

namespace TavUI {

// The stack whose top group holds object (or an ancestor of it); null when there is none.
UIStack* StackWhoseTopGroupHolds(const Engine::SceneObject& object);

// Closes that top group for a click: true when there was one. Logged when the object is in no
// stack at all (a control placed outside any screen).
bool BackFromClick(const Engine::SceneObject& object, bool destroy);

// Closes that top group when the back key went down this frame and no other control has taken
// the press yet; takes it. True when it closed a group.
bool BackFromKey(const Engine::SceneObject& object, bool destroy);

}  // namespace TavUI
