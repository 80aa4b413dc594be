#pragma once
// The pictures a script hands the headless photo picker, as a user's camera roll would hold them:
// drawn documents and faces, so what the screens show of them looks like what a user picks.
// Main thread only.

#include "UIKit/Drawing/Image.h"

#include <string>
#include <string_view>
#include <vector>

namespace app {

// The kinds of picture a script can pick ("id-front", "selfie", ...).
const std::vector<std::string>& scriptPhotoKinds();
// The drawn picture of `kind`; none for a kind not in the list.
ui::ImagePtr scriptPhoto(std::string_view kind);

}  // namespace app
