// The redeem code dialog on the real client and templates, against the game-service stand-in,
// whose answers per code come from a redeem.json the test writes.

#include "screens/services/redeem_code_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/testing/menu_world.h"
#include "app/testing/screens_world.h"
#include "engine/platform/preferences.h"
#include "engine/testing/temporary_folder.h"
#include "screens/menu/coin.h"
#include "screens/menu/mod_menu.h"
#include "screens/menu/setting_dialog.h"
#include "services/service_addresses.h"
#include "services/testing/stand_in.h"
#include "services/vantor/vantor_center.h"
#include "ui/tip/common_tip.h"

namespace App::Testing {
namespace {

using Screens::RedeemCodeDialog;
using TavPlugin::VantorCenter::VantorCenter;
namespace Json = TavPlugin::Data::Json;
namespace Services = GameClient::Services;

// Requests and LastP pick the redeem calls out of the server's log by this path; requests to other
// paths are ignored.
constexpr const char* kRedeemPath = "/api/client/useredeemcode";

// Each test runs the real client against a local server. A test writes the replies with
// WriteCodes, opens the dialog with Show, types and taps with Redeem, then waits with WaitAnswered
// before it looks at coins, files or pages. The server's log, read by Requests and LastP, shows
// what was really sent.
class RedeemCodeDialogTest : public ScreensWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartMenuAndClient());
    // The center's state is static, so it is pointed at this test's own folder and preferences
    // before Init; otherwise it could pick up what another test left behind.
    VantorCenter::ResetForTests(vantorFolder_.Path().string() + "/", &vantorPrefs_);
    server_ = std::make_unique<Services::Testing::StandIn>(
        Services::Testing::StandIn::Options{.program = {}, .script = {}, .root = serverRoot_.Path()});
    ASSERT_TRUE(server_->Start());
    // The address is taken from the server only after Start has succeeded, and it is set before
    // any dialog can send a request.
    Services::ServiceAddresses::SetForTests(Services::Service::GameService, server_->BaseUrl());
    auto info = Json::MakeToken<Json::JObject>();
    info->Set("model", "desktop");
    // These values, with the account set below, are what TheCodeIsSentAsTypedWithTheGameAndPlayer
    // expects to find in the request: "app-1", "test" and "player-1".
    VantorCenter::Init({"app-1", "device-1", "test", "3.-1", info});
    VantorCenter::SetAccount("player-1", "none");
  }
  // Runs before the fixture's members are destroyed, so the preferences and the server handed over
  // in SetUp still exist while the static state is reset.
  void TearDown() override {
    VantorCenter::ResetForTests();
    Services::ServiceAddresses::ResetForTests();
  }

  // {"<code>": <reply body>}, read by the stand-in at every request.
  void WriteCodes(const std::string& json) { std::ofstream(serverRoot_.Path() / "redeem.json") << json; }

  static RedeemCodeDialog* OpenDialog() { return MenuTop<RedeemCodeDialog>(); }
  // The frame after Show lets the page open before it is looked up. The result is null if another
  // page is on top, so callers assert on it.
  RedeemCodeDialog* Show() {
    RedeemCodeDialog::Show();
    runtime_.Step(kFrame);
    return OpenDialog();
  }
  // Types the code and taps OK.
  bool Redeem(RedeemCodeDialog& dialog, const std::string& code) {
    // False means that the field is not bound or the tap failed. An empty code is typed and tapped
    // like any other, which AnEmptyCodeSendsNothing relies on.
    if (dialog.InputRedeemCodeField.Get() == nullptr) return false;
    dialog.InputRedeemCodeField->SetText(code);
    return Tap(dialog.BtnOK);
  }

  // Counts since the server started, not since the last call; a missing log counts as zero.
  int Requests() const {
    int count = 0;
    const Json::JArrayPtr log = server_->Log();
    for (int i = 0; log && i < log->Count(); ++i)
      count += (*log)[i]->Item("path")->OptString() == kRedeemPath ? 1 : 0;
    return count;
  }
  // Searches from the newest entry back, so the latest redeem request wins. A missing log starts
  // the index at -1 and skips the loop. The log holds the body as text, so it is parsed again
  // here, and a body that is no JSON object gives null.
  Json::JObjectPtr LastP() const {
    const Json::JArrayPtr log = server_->Log();
    for (int i = log ? log->Count() - 1 : -1; i >= 0; --i) {
      if ((*log)[i]->Item("path")->OptString() != kRedeemPath) continue;
      const Json::JObjectPtr body = Json::JObject::OptParse((*log)[i]->Item("body")->OptString(), nullptr);
      return body ? (*body)["P"]->GetObject() : nullptr;
    }
    return nullptr;
  }
  // Every file of the save folder with its bytes: what a grant may change.
  static std::map<std::string, std::string> SavedFiles() {
    // Keyed by path in an ordered map, so two snapshots compare equal whatever order the folder is
    // walked in. A file that was added, removed or changed makes them differ.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SaveFolder())) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      files[entry.path().string()] = bytes.str();
    }
    return files;
  }
  static std::string ToastText() {
    const TavUI::CommonTip* tip = TavUI::CommonTip::Ins();
    return tip != nullptr && tip->content.Get() != nullptr ? tip->content->GetText() : std::string();
  }

  // The answer to request number n has been handled: a few frames after the stand-in logged it.
  bool WaitAnswered(int n) {
    // The number is a running total, so a caller that has already sent some passes the earlier
    // count plus one. A logged request only proves that the server saw it; the half second and the
    // wait for the center to stop sending give the client time to handle the reply.
    if (!WaitFor([&] { return Requests() >= n; })) return false;
    StepSeconds(0.5f);
    return WaitFor([] { return !VantorCenter::IsSendingLog(); });
  }

  Engine::Testing::TemporaryFolder serverRoot_{"redeem_server"};
  // Must stay above vantorPrefs_, which is built from this folder's path and has to be destroyed
  // before the folder goes.
  Engine::Testing::TemporaryFolder vantorFolder_{"redeem_vantor"};
  Engine::Preferences vantorPrefs_{vantorFolder_.Path()};
  std::unique_ptr<Services::Testing::StandIn> server_;
  ScriptedMenuServices services_;
};

TEST_F(RedeemCodeDialogTest, AnswersGrantOnlyWhenWellFormedAndCloseOnlyWhenSomethingCame) {
  // One row is one answer of the service, the coins it must add and whether the dialog closes.
  // Entries that are well formed but not usable are skipped one by one, while a malformed entry
  // cancels the whole answer: 100 coins followed by a count of "x" give 0, not 100.
  struct Case {
    const char* name;
    const char* reply;  // the stand-in's reply body for the code; a JSON text is sent raw
    int gained;
    bool closes;
    const char* toast;  // empty: none expected
  };
  const std::vector<Case> cases = {
      {"one coin entry", R"({"P": [["coin", 100]]})", 100, true, ""},
      {"coin entries add up", R"({"P": [["coin", 10], ["coin", 20]]})", 30, true, ""},
      {"diamonds are skipped", R"({"P": [["diamond", 5], ["coin", 50]]})", 50, true, ""},
      {"unknown names are skipped", R"({"P": [["gem", 5], ["coin", 5]]})", 5, true, ""},
      {"no entries", R"({"P": []})", 0, false, ""},
      {"a negative count is not taken", R"({"P": [["coin", -500], ["coin", 7]]})", 7, true, ""},
      {"one malformed entry spoils the answer", R"({"P": [["coin", 100], ["coin", "x"]]})", 0, false, ""},
      {"an entry that is no pair", R"({"P": [["coin", 100], "coin"]})", 0, false, ""},
      {"an answer that is no list", R"({"P": {"coin": 100}})", 0, false, ""},
      {"a service error", R"({"E": "code already used"})", 0, false, "code already used"},
      {"a reply that is no JSON object", R"("<html>busy</html>")", 0, false, "Response format error!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Wraps the reply under the code that is typed. The first row becomes {"CODE": {"P": [["coin",
    // 100]]}}. The file is rewritten for each row, so one code serves them all.
    WriteCodes(std::string(R"({"CODE": )") + c.reply + "}");
    RedeemCodeDialog* dialog = Show();
    ASSERT_NE(dialog, nullptr);
    const int before = Screens::CurrentCoins();
    // The rows share one server and one purse, so requests and coins are compared with the values
    // at the start of the row.
    const int sent = Requests();
    // Taken after the dialog has opened, so anything saved on opening is not mistaken for a grant.
    const std::map<std::string, std::string> saved = SavedFiles();
    ASSERT_TRUE(Redeem(*dialog, "CODE"));
    ASSERT_TRUE(WaitAnswered(sent + 1));
    if (c.closes) {
      EXPECT_TRUE(WaitFor([] { return OpenDialog() == nullptr; }));
    } else {
      // Staying open is the absence of an event and cannot be waited for, so the dialog gets half
      // a second in which it could wrongly close.
      StepSeconds(0.5f);
      EXPECT_EQ(OpenDialog(), dialog) << "the dialog stays for another try";
      EXPECT_TRUE(SavedFiles() == saved) << "nothing granted, nothing saved";
    }
    EXPECT_EQ(Screens::CurrentCoins(), before + c.gained);
    // Only a row that names a toast checks the text; the others make no claim about it.
    if (*c.toast != '\0') {
      EXPECT_EQ(ToastText(), c.toast);
    }
    // A dialog that stayed open is closed here, so that the next row opens a new one and its check
    // does not see the old page.
    if (OpenDialog() != nullptr) {
      Screens::ModMenu::Ins()->Back(true);
      runtime_.Step(kFrame);
    }
  }
}

TEST_F(RedeemCodeDialogTest, TheCodeIsSentAsTypedWithTheGameAndPlayer) {
  // The key has the same outer and inner spaces as the typed code, so trimming on the way would
  // show both in the request and in the reply that is looked up.
  WriteCodes(R"({" ab 12 ": {"P": [["coin", 1]]}})");
  RedeemCodeDialog* dialog = Show();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(Redeem(*dialog, " ab 12 "));
  ASSERT_TRUE(WaitAnswered(1));
  const Json::JObjectPtr p = LastP();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ((*p)["code"]->OptString(), " ab 12 ");
  EXPECT_EQ((*p)["appId"]->OptString(), "app-1");
  EXPECT_EQ((*p)["pkgType"]->OptString(), "test");
  EXPECT_EQ((*p)["uid"]->OptString(), "player-1");
  // Which language is sent depends on the settings, so only its presence is checked.
  EXPECT_FALSE((*p)["lang"]->OptString().empty());
  EXPECT_TRUE(WaitFor([] { return OpenDialog() == nullptr; }));
}

TEST_F(RedeemCodeDialogTest, AnEmptyCodeSendsNothing) {
  RedeemCodeDialog* dialog = Show();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(Redeem(*dialog, ""));
  // Gives a wrongly sent request a second to reach the server; counting at once would pass even if
  // one were on its way.
  StepSeconds(1.0f);
  EXPECT_EQ(Requests(), 0);
  // The player must still be told something, but the wording belongs to the language texts and is
  // left open.
  EXPECT_FALSE(ToastText().empty());
  EXPECT_EQ(OpenDialog(), dialog);
}

TEST_F(RedeemCodeDialogTest, AnAnswerAfterTheDialogClosedGrantsButLeavesTheScreenAlone) {
  WriteCodes(R"({"LATE": {"P": [["coin", 40]]}})");
  RedeemCodeDialog* dialog = Show();
  ASSERT_NE(dialog, nullptr);
  const int before = Screens::CurrentCoins();
  ASSERT_TRUE(Redeem(*dialog, "LATE"));
  // The tap lands on the next frames; the answer needs real time on top of them.
  ASSERT_TRUE(WaitFor([&] { return Requests() >= 1; }));
  // Puts another page on top before the grant is awaited. Code that closed whatever is on top, and
  // not its own dialog, would now hit the settings.
  Screens::ModMenu::Ins()->Back(true);
  Screens::SettingDialog::Show();
  runtime_.Step(kFrame);
  // The coins are the sign that the late answer was handled; the half second after it leaves room
  // for a mistaken close to happen.
  ASSERT_TRUE(WaitFor([&] { return Screens::CurrentCoins() == before + 40; }));
  StepSeconds(0.5f);
  EXPECT_NE(MenuTop<Screens::SettingDialog>(), nullptr) << "the late answer closed another dialog";
}

}  // namespace
}  // namespace App::Testing
