#pragma once
// The answer envelope {"code","msg","data"} and list pages {"list","haveNext"}. Plain helpers.

#include <boost/json.hpp>

#include <cstdint>
#include <string>

namespace sim {

inline constexpr std::int64_t kCodeOk = 200;
inline constexpr std::int64_t kCodeBadRequest = 400;
inline constexpr std::int64_t kCodeSessionEnded = 402;
inline constexpr std::int64_t kCodeForbidden = 403;
inline constexpr std::int64_t kCodeNotFound = 404;
inline constexpr std::int64_t kCodeServerError = 500;
inline constexpr std::int64_t kCodeRestricted = 540;

boost::json::object envelope(std::int64_t code, std::string msg, boost::json::value data = nullptr);
inline boost::json::object ok(boost::json::value data = nullptr) { return envelope(kCodeOk, "success", std::move(data)); }

// One page of `all` by 1-based pageNo; a pageNo or pageSize below 1 counts as 1 and 20.
boost::json::object page(const boost::json::array& all, std::int64_t pageNo, std::int64_t pageSize);

}  // namespace sim
