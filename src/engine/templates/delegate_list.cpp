/*
 * Runs an ordered list of template calls and code callbacks that may change while it runs. Each
 * entry has an id at the same index in a second vector; Push and EraseAt change both together, and
 * Clear empties both, so a position found in ids_ is valid in entries_. Execute walks a snapshot
 * of the ids and finds each entry's present place through them. ReadDelegateList fills a fresh
 * list from JSON by way of AddCall.
 */
#include "engine/templates/delegate_list.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/events/event_call.h"
#include "engine/object/component_registry.h"
#include "engine/safe_invoke.h"

namespace Engine {

bool DelegateEntry::SameAs(const DelegateEntry& other) const {
  if (IsCall() != other.IsCall()) return false;
  if (IsCall()) {
    // Methods are compared by address, arguments by kind and value.
    return call.method == other.call.method && call.target == other.call.target &&
           call.argument == other.call.argument;
  }
  return callback == other.callback;
}

// Goes through Push, so the kept calls get fresh ids from 1 on, in the same order.
DelegateList::DelegateList(const DelegateList& other) {
  for (const DelegateEntry& entry : other.entries_) {
    if (entry.IsCall()) Push(entry);
  }
}

DelegateList& DelegateList::operator=(const DelegateList& other) {
  if (this != &other) {
    // The copy constructor filters out the callbacks, then the move replaces everything here,
    // including this list's own callbacks.
    DelegateList copy(other);
    *this = std::move(copy);
  }
  return *this;
}

bool DelegateList::AddCall(Component& target, std::string_view methodName, EventArgument argument,
                           bool oneShot, std::string& error) {
  // Binding comes first, so a refused call leaves the list unchanged.
  std::optional<EventCalls::BoundCall> bound = EventCalls::Bind(target, methodName, argument, error);
  if (!bound) return false;
  DelegateEntry entry;
  entry.call = PersistentCall{Handle<Component>(&target), bound->method, std::move(bound->argument)};
  entry.oneShot = oneShot;
  Push(std::move(entry));
  return true;
}

void DelegateList::Add(Callback<void()> callback, bool oneShot) {
  if (!callback) return;
  DelegateEntry entry;
  entry.callback = std::move(callback);
  entry.oneShot = oneShot;
  Push(std::move(entry));
}

void DelegateList::Add(DelegateEntry entry) {
  if (!entry.IsCall() && !entry.callback) return;
  Push(std::move(entry));
}

bool DelegateList::Remove(const DelegateEntry& entry) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].SameAs(entry)) {
      EraseAt(i);
      return true;
    }
  }
  return false;
}

// Wraps the callback in an entry without a method, so SameAs compares it with code callbacks only.
bool DelegateList::Remove(const Callback<void()>& callback) {
  DelegateEntry entry;
  entry.callback = callback;
  return Remove(entry);
}

// nextId_ goes on counting: entries added after a clear in the middle of a run must not match an
// id that the run still has to visit.
void DelegateList::Clear() {
  entries_.clear();
  ids_.clear();
}

void DelegateList::Append(DelegateList&& other) {
  // Appending a list to itself would grow the vector being looped over and then clear it.
  if (&other == this) return;
  // The entries get new ids from this list, so a run of it already under way does not reach them.
  for (DelegateEntry& entry : other.entries_)
    Push(std::move(entry));
  other.Clear();
}

void DelegateList::Execute() {
  // The order is fixed when the run starts; each entry is looked up again by its id because the
  // entries before it may have added, removed or cleared entries.
  const std::vector<std::uint64_t> order = ids_;
  for (const std::uint64_t id : order) {
    // With ids {1, 2, 3} and entry 1 one-shot, entry 2 is found at index 0 once 1 has left. If it
    // removes entry 3, that id is no longer found and is skipped.
    const auto at = std::find(ids_.begin(), ids_.end(), id);
    if (at == ids_.end()) continue;
    const auto index = static_cast<std::size_t>(at - ids_.begin());
    // A copy: running it may change the list under the entry.
    const DelegateEntry entry = entries_[index];
    // No entry has run since index was looked up, so it still points at this one.
    if (entry.oneShot) EraseAt(index);
    if (!entry.IsCall()) {
      SafeInvoke("delegate list callback", [&] { entry.callback(); });
    } else if (Component* target = entry.call.target.Get()) {
      EventCalls::Invoke(*target, *entry.call.method, entry.call.argument);
    }
  }
}

void DelegateList::RemapReferences(const ReferenceRemap& remap) {
  // Code callbacks hold no handle that could be remapped.
  for (DelegateEntry& entry : entries_) {
    if (entry.IsCall()) remap.Apply(entry.call.target);
  }
}

void DelegateList::Push(DelegateEntry entry) {
  entries_.push_back(std::move(entry));
  ids_.push_back(nextId_++);
}

// Both vectors must lose the same index, or each later id would lead to the wrong entry.
void DelegateList::EraseAt(std::size_t index) {
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
  ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(index));
}

namespace TemplateValues {

bool ReadDelegateList(const Json::JToken& token, DelegateList& out, TemplateReadContext& context) {
  DelegateList list;
  const bool isArray = EventCalls::Read(
      token, context,
      EventCalls::AddReadCallFrom([&](Component& target, const std::string& methodName,
                                      std::optional<EventArgument> argument, const Json::JToken& call,
                                      std::string& error) {
        // Read per call, as the mark is the one key added to the event call format; leaving it out
        // means false.
        const Json::JTokenPtr mark = call["oneShot"];
        if (!mark->IsNone() && !mark->IsBool()) {
          error = fmt::format("\"oneShot\" of '{}' must be true or false", methodName);
          return false;
        }
        const bool oneShot = mark->OptBool();
        // A call without "arg" passes none.
        return list.AddCall(target, methodName, argument ? std::move(*argument) : EventArgument(), oneShot,
                            error);
      }));
  if (!isArray) return false;
  // Replaces the whole list, code callbacks included. When the token is not an array, out stays as
  // it was.
  out = std::move(list);
  return true;
}

}  // namespace TemplateValues

}  // namespace Engine
