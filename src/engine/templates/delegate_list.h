#pragma once
// DelegateList: an ordered list of callbacks where each entry may be one-shot, removed the first
// time it runs (a tween's "when finished" list, where some callbacks are for this play only).
// An entry is either a call that a template names (a component and one of its registered
// methods, as in PersistentEvent) or a callback added by code:
//
//   "onFinished": [{"target": {"ref": "dialog"}, "method": "Close"},
//                  {"target": {"ref": "dialog"}, "method": "PlaySound", "arg": "Audio/Done", "oneShot":
//                  true}]
//
// Copies (Instantiate) keep the template calls with their marks and point them at the copy;
// code callbacks belong to the one instance. Moving keeps everything, so an owner can set its
// list aside while it runs and merge what is left back in.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/delegate.h"
#include "engine/templates/template_event.h"
#include "engine/templates/template_value.h"

namespace Engine {

struct DelegateEntry {
  PersistentCall call;        // a template's call; its method is null for a code callback
  Callback<void()> callback;  // a code callback; empty for a call
  bool oneShot = false;

  bool IsCall() const { return call.method != nullptr; }
  // The same target, method and argument, or the same callback (see Callback for when two
  // callbacks are the same); the one-shot mark does not count.
  bool SameAs(const DelegateEntry& other) const;
};

class DelegateList {
 public:
  DelegateList() = default;
  // Keeps the calls (with their marks), leaves the code callbacks behind.
  DelegateList(const DelegateList& other);
  DelegateList& operator=(const DelegateList& other);
  DelegateList(DelegateList&&) noexcept = default;
  DelegateList& operator=(DelegateList&&) noexcept = default;

  // Adds a call of the method registered under methodName for target's class; refused (false,
  // the reason in error) as PersistentEvent::AddCall.
  bool AddCall(Component& target, std::string_view methodName, EventArgument argument, bool oneShot,
               std::string& error);
  // Adds a code callback; an empty one is ignored.
  void Add(Callback<void()> callback, bool oneShot = false);
  // Adds an entry as it stands, mark included (an entry taken from another list).
  void Add(DelegateEntry entry);
  // Removes the first entry that is the same as entry (DelegateEntry::SameAs); false when none.
  bool Remove(const DelegateEntry& entry);
  bool Remove(const Callback<void()>& callback);
  void Clear();
  // Moves every entry of other behind this list's own, marks kept; other ends empty.
  void Append(DelegateList&& other);

  const std::vector<DelegateEntry>& Entries() const { return entries_; }
  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }

  // Runs the entries in order, each inside its own exception boundary. A one-shot entry leaves
  // the list before it runs, so it is gone even when it throws or runs this list again. An entry
  // removed by an earlier one does not run; entries added while running first run next time.
  // A call whose target is gone is skipped (kept, unless one-shot). The list must outlive the call: an owner
  // that its callbacks may destroy moves the list aside first.
  void Execute();

  // Points call targets inside a copied tree at their copies.
  void RemapReferences(const ReferenceRemap& remap);

 private:
  void Push(DelegateEntry entry);
  void EraseAt(std::size_t index);

  // Parallel to entries_: an id per entry, so Execute finds its place again after the entries
  // it ran changed the list.
  std::vector<DelegateEntry> entries_;
  std::vector<std::uint64_t> ids_;
  std::uint64_t nextId_ = 1;
};

namespace TemplateValues {
bool ReadDelegateList(const Json::JToken& token, DelegateList& out, TemplateReadContext& context);
}  // namespace TemplateValues

// An array of calls as PersistentEvent's, each with an optional "oneShot": true.
template <>
struct TemplateValue<DelegateList> {
  static bool Read(const Json::JToken& token, DelegateList& out, TemplateReadContext& context,
                   const FieldOptions&) {
    return TemplateValues::ReadDelegateList(token, out, context);
  }
  static void Remap(DelegateList& list, const ReferenceRemap& remap) { list.RemapReferences(remap); }
};

}  // namespace Engine
