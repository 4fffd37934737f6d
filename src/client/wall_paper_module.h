#pragma once
// WallPaperModule: the wallpapers of the config table "WallPaper" and the one in use, saved under
// "ModWallPaper" as {"NowIndex": id}. It starts after the item and bag modules, whose rows and
// entries tell what a wallpaper costs and whether it is owned. Only a known, owned wallpaper is
// ever put in use; an id the table does not hold (a fresh save, a removed row) reads as the first
// free wallpaper, and so does a saved one that is not owned.

#include <memory>
#include <vector>

#include "client/base_module.h"
#include "client/wall_paper_data.h"
#include "client/wall_paper_info.h"

namespace GameClient {

class WallPaperModule final : public BaseModule {
 public:
  // --- BaseModule ---
  // Reads every row of "WallPaper" in table order (a row without ID or BigTexture and a second
  // row of an id are left out with an error line) and "NowIndex" (default 0); calls back at once.
  void Init(const JsonLiteDB& db, const JObjectPtr& json, std::function<void()> cb) override;
  void Ready() override {}
  void Destroy() override {}
  std::string ToJsonKey() const override { return "ModWallPaper"; }
  // {"NowIndex": NowIndex()}.
  JObjectPtr ToJsonValue() const override;

  // --- Queries ---
  // The id in use: the saved one while the table holds it and it is owned, else the first free
  // row's (the saved one when there is no free row).
  int NowIndex() const;
  // The row in use; the first row when NowIndex names none; null for an empty table.
  const WallPaperData* GetNowUsePaper() const;
  // The row, or null.
  const WallPaperData* Find(int id) const;
  WallPaperInfo* Info(int id) const;
  // Every wallpaper, sorted by Order (equal orders in table order).
  std::vector<WallPaperInfo*> GetWallPaperList() const;
  // Every wallpaper in table order.
  const std::vector<std::unique_ptr<WallPaperInfo>>& Infos() const { return infos_; }

  // --- Change ---
  // Puts an owned wallpaper in use, saves and fires GameModule::ReFreshWallPaperEvent. False,
  // logged, changing nothing, for an id the table does not hold or a wallpaper not owned.
  bool UsePaper(int id);

 private:
  // Rows first, so that the infos' pointers into them stay valid.
  std::vector<std::unique_ptr<WallPaperData>> rows_;
  std::vector<std::unique_ptr<WallPaperInfo>> infos_;
  int nowIndex_ = 0;
};

}  // namespace GameClient
