#include "Faults.h"

#include <boost/json.hpp>

namespace sim {

std::string Faults::apply(const boost::json::object& settings) {
  auto intOf = [&](const char* key, std::int64_t lo, std::int64_t hi, std::int64_t& out) -> bool {
    auto it = settings.find(key);
    if (it == settings.end()) return true;
    if (!it->value().is_int64()) return false;
    out = it->value().as_int64();
    return out >= lo && out <= hi;
  };
  if (auto it = settings.find("silentStomp"); it != settings.end()) {
    if (!it->value().is_bool()) return "silentStomp must be a boolean";
    silentStomp = it->value().as_bool();
  }
  std::int64_t slow = slowReaderMs;
  if (!intOf("slowReaderMs", 0, 60000, slow)) return "slowReaderMs must be 0 to 60000";
  slowReaderMs = static_cast<int>(slow);
  auto path = settings.find("path");
  if (path == settings.end()) return {};
  if (!path->value().is_string() || path->value().as_string().empty()) return "path must be text";
  PathFault f;
  std::int64_t delay = 0;
  if (!intOf("delayMs", 0, 60000, delay)) return "delayMs must be 0 to 60000";
  f.delayMs = static_cast<int>(delay);
  if (auto it = settings.find("code"); it != settings.end()) {
    if (!it->value().is_int64()) return "code must be an integer";
    f.code = it->value().as_int64();
  }
  if (auto it = settings.find("body"); it != settings.end()) {
    if (!it->value().is_string()) return "body must be text";
    f.body = std::string(it->value().as_string());
    if (f.body != "malformed" && f.body != "nonjson" && !f.body.empty()) return "body must be malformed or nonjson";
  }
  if (auto it = settings.find("drop"); it != settings.end()) {
    if (!it->value().is_bool()) return "drop must be a boolean";
    f.drop = it->value().as_bool();
  }
  if (auto it = settings.find("hold"); it != settings.end()) {
    if (!it->value().is_bool()) return "hold must be a boolean";
    f.hold = it->value().as_bool();
  }
  if (auto it = settings.find("data"); it != settings.end()) f.data = boost::json::serialize(it->value());
  if (auto it = settings.find("msg"); it != settings.end()) {
    if (!it->value().is_string()) return "msg must be text";
    f.msg = std::string(it->value().as_string());
  }
  paths[std::string(path->value().as_string())] = f;
  return {};
}

}  // namespace sim
