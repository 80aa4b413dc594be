#pragma once
// The like and view-count buttons of the analysis and news rows: an image left of a count, the
// like turning the main colour when selected, and an accepted like or unlike moving the count by
// one. Main thread only.

#include "UIKit/Views/Button.h"

#include <cstdint>
#include <memory>

// `selectedImage` may be null: a button that never shows selected.
std::shared_ptr<ui::Button> ov_countButton(const char* image, const char* selectedImage);
void ov_setCount(ui::Button& button, std::int64_t count);
// Flips the selection and moves the shown count by one the same way.
void ov_flipLike(ui::Button& like);
