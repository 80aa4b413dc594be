#pragma once
// The stored form of the parameter list: every record's fields under "_" + the field's name,
// the caches as they stand (an empty cache is left out). Pending edits are not stored: an
// item's "_tmpValue" is its committed value. Reading is strict: anything that does not have
// exactly this shape gives none, which the store treats as "nothing stored". Stateless.

#include "CHART/StockChart/Charts/KLineSettingManager/KLineIndicators.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::string archiveIndicators(const std::vector<std::shared_ptr<KLineIndicators>>& list);

std::optional<std::vector<std::shared_ptr<KLineIndicators>>> unarchiveIndicators(std::string_view data);
