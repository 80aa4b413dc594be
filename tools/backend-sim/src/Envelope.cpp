#include "Envelope.h"

#include <algorithm>

namespace sim {

boost::json::object envelope(std::int64_t code, std::string msg, boost::json::value data) {
  return {{"code", code}, {"msg", std::move(msg)}, {"data", std::move(data)}};
}

boost::json::object page(const boost::json::array& all, std::int64_t pageNo, std::int64_t pageSize) {
  if (pageNo < 1) pageNo = 1;
  if (pageSize < 1) pageSize = 20;
  pageSize = std::min<std::int64_t>(pageSize, 500);
  boost::json::array list;
  const auto total = static_cast<std::int64_t>(all.size());
  // Compared by division so that a huge pageNo cannot overflow.
  const bool inRange = (pageNo - 1) < (total + pageSize - 1) / pageSize;
  const std::int64_t from = inRange ? (pageNo - 1) * pageSize : total;
  const std::int64_t to = std::min(total, from + pageSize);
  for (std::int64_t i = from; i < to; ++i) list.push_back(all[static_cast<std::size_t>(i)]);
  return {{"list", std::move(list)}, {"haveNext", to < total}, {"pageNo", pageNo}, {"pageSize", pageSize}};
}

}  // namespace sim
