#pragma once
// PendingGoods: paid goods the backend handed out that no caller has taken yet. The backend hands
// each pay result out once, so goods collected when nobody is waiting for them (at start, after
// the native side tells of a finished payment) would be lost with the process; they wait here, in
// a file written whole, until Take hands them to the game once.

#include <string>

#include "foundation/json/j_array.h"
#include "foundation/storage/file_store.h"

namespace GameClient {

class PendingGoods {
 public:
  using JArrayPtr = TavPlugin::Data::Json::JArrayPtr;

  // file: relative to store's root.
  PendingGoods(TavPlugin::FileStore store, std::string file);

  // Reads the file (none: nothing pending). A file that is no JSON array is renamed aside to
  // "<file>.bad" (".bad.2" ... beside older ones; logged) rather than written over, so goods a
  // damaged file still holds can be found by hand; when even that fails the file is never written
  // in this run.
  void Load();
  // Appends the goods and writes the file. Kept in memory (logged) when the file cannot be
  // written, so they are still handed out in this run.
  void Add(const JArrayPtr& goods);
  // Every pending item, oldest first, and none left. When the emptied list cannot be written the
  // goods stay pending and nothing is handed out (logged): handing them out and finding them
  // again at the next start would grant them twice.
  JArrayPtr Take();
  int Count() const { return items_->Count(); }

 private:
  bool Write(const TavPlugin::Data::Json::JArray& items) const;

  TavPlugin::FileStore store_;
  std::string file_;
  JArrayPtr items_;
  bool damagedInPlace_ = false;  // a damaged file that could not be moved aside
};

}  // namespace GameClient
