/*
 * Keeps a list of goods in memory and mirrors it to one file as JSON text. Load fills the list,
 * Add extends it and rewrites the whole file, and Take empties the file before it gives the list
 * away. Load has to run before the first Add, or that Add replaces what an earlier run left in the
 * file.
 */
#include "services/iap/pending_goods.h"

#include <utility>

#include "engine/log.h"
#include "engine/platform/platform_file.h"
#include "foundation/json/json.h"

namespace GameClient {

using namespace TavPlugin::Data::Json;

PendingGoods::PendingGoods(TavPlugin::FileStore store, std::string file)
    : store_(std::move(store)), file_(std::move(file)), items_(MakeToken<JArray>()) {}

void PendingGoods::Load() {
  items_ = MakeToken<JArray>();
  damagedInPlace_ = false;
  const std::optional<std::string> text = store_.Read(file_);
  if (!text) return;
  if (JArrayPtr items = JArray::OptParse(*text, nullptr)) {
    items_ = items;
    return;
  }
  std::error_code error;
  if (const auto kept = Engine::MoveAsideAsDamaged(store_.FullPath(file_), error)) {
    Engine::Log::Error("[IAP] the pending goods in {} do not read; the file is kept as {}", file_,
                       kept->string());
    return;
  }
  // Its goods may still be found by hand: never write over it in this run.
  damagedInPlace_ = true;
  Engine::Log::Error(
      "[IAP] the pending goods in {} do not read and the file cannot be moved aside ({}); it stays as "
      "it is and new goods wait in memory",
      file_, error.message());
}

bool PendingGoods::Write(const JArray& items) const {
  // Reporting failure here makes Add keep its goods in memory and Take hand out nothing.
  if (damagedInPlace_) return false;
  return store_.Save(file_, items.ToString());
}

void PendingGoods::Add(const JArrayPtr& goods) {
  if (!goods || goods->Count() == 0) return;
  // Appended before the write, so a failed write loses nothing and the next successful one
  // includes these goods too.
  items_->AddRange(goods->Items());
  if (!Write(*items_))
    Engine::Log::Error("[IAP] {} pending goods could not be written to {}; they wait in memory",
                       items_->Count(), file_);
}

JArrayPtr PendingGoods::Take() {
  if (items_->Count() == 0) return MakeToken<JArray>();
  if (!Write(JArray())) {
    Engine::Log::Error("[IAP] {} could not be emptied; the pending goods stay pending", file_);
    return MakeToken<JArray>();
  }
  // A fresh array takes the old one's place, so items_ is never null and a later Add cannot change
  // the goods handed out.
  return std::exchange(items_, MakeToken<JArray>());
}

}  // namespace GameClient
