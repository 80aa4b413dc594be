#pragma once
// The chat search's field in the navigation bar, shared by the search and its result lists: 34
// high, as wide as the screen's shorter side, rounded, with the magnifier on its left and the
// fixed placeholder "ID/Name/Group". Main thread only.

#include "UIKit/Views/TextField.h"

#include <functional>
#include <memory>

std::shared_ptr<ui::TextField> ov_searchTitleField();
// Adds the clear button shown while editing; a tap empties the field and does nothing else.
void ov_searchAddClearButton(const std::shared_ptr<ui::TextField>& field);
