#pragma once
// The row of four preset-lot buttons shared by the lot stepper and the ticket's lots row: tags
// 1000 to 1003, equal widths with 10-point gaps, empty titles until presets are given, and the
// lookup from a tapped button to its preset. Built into the host's view; main thread only.

#include "UIKit/Views/Button.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Four buttons added to `container` 10 below `above`, 20 high, `bottomGap` above its bottom;
// `action` runs on touch-up-inside.
std::vector<std::shared_ptr<ui::Button>> ovMakePresetLotButtons(const ui::ViewPtr& container, const ui::ViewPtr& above,
                                                                double topGap, double bottomGap,
                                                                std::function<void(ui::Button&)> action);
// Button i shows option i; buttons beyond the list get an empty title.
void ovTitlePresetLotButtons(const std::vector<std::shared_ptr<ui::Button>>& buttons,
                             const std::vector<std::string>& options);
// The button whose preset equals `lots` in value reads as chosen (selected: brand text tone, medium
// weight, a tinted chip); the others as plain.
void ovMarkPresetLotButtons(const std::vector<std::shared_ptr<ui::Button>>& buttons,
                            const std::vector<std::string>& options, const std::string& lots);
// The preset of a tapped button, none for a button without one.
std::optional<std::string> ovPresetLotOfButton(const ui::Button& button, const std::vector<std::string>& options);
