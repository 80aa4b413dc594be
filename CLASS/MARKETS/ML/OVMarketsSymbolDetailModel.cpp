#include "MARKETS/ML/OVMarketsSymbolDetailModel.h"

#include <cstdio>
#include <cstdlib>

std::string OVMarketsSymbolDetailModel::abbreviation(std::string_view text) {
  if (text.empty()) return {};
  const std::string owned(text);
  const double v = std::strtod(owned.c_str(), nullptr);
  if (v < 1000) return owned;
  char out[64];
  if (v < 1000000)
    std::snprintf(out, sizeof out, "%.2fK", v / 1000);
  else if (v < 1000000000)
    std::snprintf(out, sizeof out, "%.2fM", v / 1000000);
  else
    std::snprintf(out, sizeof out, "%.2fB", v / 1000000000);
  return out;
}
