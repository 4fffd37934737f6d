/*
 * Lists key targets with the manager as they are enabled and removes them as they are disabled, so
 * each list's back entry is the latest one enabled. Registering goes through Ins, which creates a
 * manager if there is none; removal uses Existing, so teardown never creates one. When a key
 * arrives, the manager calls the target, which clicks its own object.
 */
#include "ui/focus/focus_key_targets.h"

#include <algorithm>

#include "engine/time/waits.h"
#include "ui/focus/focus_item.h"
#include "ui/focus/focus_manager.h"

namespace TavPlugin::Focus {

namespace {
template <typename T>
void Append(std::vector<Engine::Handle<T>>& list, T* target) {
  list.emplace_back(target);
}
// Removes the last entry naming target, and entries whose target is gone.
template <typename T>
void Remove(std::vector<Engine::Handle<T>>& list, T* target) {
  const Engine::Handle<T> handle(target);
  // Searching from the back keeps the order of the rest: removing A from [A, B, A] leaves [A, B].
  // The base of the next reverse iterator is the forward position of the entry found.
  const auto last = std::find(list.rbegin(), list.rend(), handle);
  if (last != list.rend()) list.erase(std::next(last).base());
  std::erase_if(list, [](const Engine::Handle<T>& entry) { return entry == nullptr; });
}
}  // namespace

void FocusCancelItem::OnEnable() {
  Append(FocusManager::Ins().CancelItems, this);
  StartRoutine(FindRootAfterFrames());
}

void FocusCancelItem::OnDisable() {
  if (FocusManager* manager = FocusManager::Existing()) Remove(manager->CancelItems, this);
}

Engine::Routine FocusCancelItem::FindRootAfterFrames() {
  co_await Engine::WaitFrames(2);
  FindRoot();
}

void FocusCancelItem::FindRoot() {
  // A Root that is already set wins over the lookup; BackTarget compares it with the top group's
  // root when a shield is listed.
  if (Root == nullptr) Root = Engine::Handle<FocusRoot>(GetComponentInParent<FocusRoot>(true));
}

void FocusCancelItem::OnBackUp() {
  if (FocusManager::Ins().ClickEnable) DeliverClick(GetSceneObject());
}

void FocusShieldCancelItem::OnEnable() {
  Append(FocusManager::Ins().ShieldCancelItems, this);
}
void FocusShieldCancelItem::OnDisable() {
  if (FocusManager* manager = FocusManager::Existing()) Remove(manager->ShieldCancelItems, this);
}

void FocusMenuItem::OnEnable() {
  Append(FocusManager::Ins().MenuItems, this);
}
void FocusMenuItem::OnDisable() {
  if (FocusManager* manager = FocusManager::Existing()) Remove(manager->MenuItems, this);
}
void FocusMenuItem::OnMenu() {
  // ClickEnable is not consulted here, unlike in OnBackUp.
  DeliverClick(GetSceneObject());
}

void FocusHomeItem::OnEnable() {
  Append(FocusManager::Ins().HomeItems, this);
}
void FocusHomeItem::OnDisable() {
  if (FocusManager* manager = FocusManager::Existing()) Remove(manager->HomeItems, this);
}
void FocusHomeItem::OnHome() {
  DeliverClick(GetSceneObject());
}

void DisableOnFocusable::OnEnable() {
  GetSceneObject().SetActive(!FocusManager::Ins().Enable());
}
void EnableOnFocusable::OnEnable() {
  GetSceneObject().SetActive(FocusManager::Ins().Enable());
}

}  // namespace TavPlugin::Focus
