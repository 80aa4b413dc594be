#pragma once
// A count as every screen writes it: whole, "," between thousands ("1,204"), "-" for a negative.
// Words that follow a count come from OVLocalizedPlural. Any thread.

#include <cstdint>
#include <string>

std::string ov_countText(int64_t count);
