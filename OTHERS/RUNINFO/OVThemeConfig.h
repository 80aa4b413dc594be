#pragma once
// The shape of the built-in theme table (OVApplicationConfigSetting::themeConfig): 36 entries keyed
// by the theme manager's property names, with ready numbers (margins, line heights) and colours.
// Built afresh on every call, so the separator height follows the main screen's scale at that
// moment. Main thread (reads the main screen).

#include "UIKit/Drawing/Color.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

using OVThemeConfigValue = std::variant<double, ui::Color>;
using OVThemeConfig = std::vector<std::pair<std::string, OVThemeConfigValue>>;
