#pragma once
// What the client's modules ask of the screens: a toast, the waiting indicator and the coin
// dialog. The modules sit below the UI layer, so the app fills these links once the UI is up;
// until then a call leaves a log line and does nothing. Nothing in the client waits on them.

#include <functional>
#include <string>
#include <string_view>

namespace GameClient {

class ClientUi {
 public:
  struct Links {
    std::function<void(const std::string& text)> tip;
    std::function<void()> showWait;
    std::function<void()> hideWait;
    std::function<void()> openCoinDialog;
  };

  // Replaces every link; an empty link falls back to the log line.
  static void SetLinks(Links links);
  static const Links& GetLinks();

  static void Tip(std::string_view text);
  static void ShowWait();
  static void HideWait();
  static void OpenCoinDialog();
};

}  // namespace GameClient
