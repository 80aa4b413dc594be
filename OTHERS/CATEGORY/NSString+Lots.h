#pragma once
// Lots as every screen writes them: at least two decimals, more only where the volume has them
// ("2.10", "17.10", "0.005"), "," between thousands, never "-0.00". The unit form adds the
// table's word for lots after a blank ("0.30 lots"). Volumes are decimal text or a number; an
// empty or unreadable one gives "--". The plain forms run on any thread, the unit form on the
// main thread (it reads the language table).

#include <optional>
#include <string>
#include <string_view>

std::string ov_lotsText(std::optional<std::string_view> volume);
std::string ov_lotsText(double volume);
std::string ov_lotsWithUnitText(std::optional<std::string_view> volume);
std::string ov_lotsWithUnitText(double volume);
