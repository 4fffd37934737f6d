#pragma once
// The guide dialog's lessons, by the number the board and the dialog pass around.

namespace Screens {

enum class GuideType : int { FirstLevel = 1, Revoke = 2, Magic = 3, Shuffling = 4, All = 5 };

}  // namespace Screens
