#pragma once
// The quiz's "view all questions" button of the popup and the result: a 16-point semibold title
// in the main colour on a pale blue, with a main-colour hairline border and radius 4. Main thread.

#include "CATEGORY/UIButton+Common.h"

#include <memory>
#include <string>

std::shared_ptr<ui::Button> ov_liveViewAllButton(const std::string& backgroundHex, OVButtonBlock block);
