#pragma once
// Faults that tests switch on to see how the client copes: per-path delays, fixed codes, broken
// bodies, dropped connections, and on the push side a silent peer or a slow reader. Held by the
// server and read on its I/O thread only.

#include <boost/json/fwd.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace sim {

struct PathFault {
  int delayMs = 0;
  std::optional<std::int64_t> code;  // answered instead of the real result (402, 540, 500, ...)
  std::string body;                  // "malformed" (cut-off JSON) or "nonjson" (an HTML page)
  bool drop = false;                 // close the connection without an answer
  bool hold = false;                 // keep the answer until "/__sim/release" names the path
  // Answered instead of the real result: this "data" (JSON text), with `code` or 200 and the
  // message `msg`.
  std::optional<std::string> data;
  std::string msg = "fault on demand";
};

struct Faults {
  std::map<std::string, PathFault> paths;  // by request path
  bool silentStomp = false;  // no heart-beats and no pushes from the server
  int slowReaderMs = 0;      // pause before each socket read

  const PathFault* forPath(const std::string& path) const {
    auto it = paths.find(path);
    return it == paths.end() ? nullptr : &it->second;
  }
  // {"path":..,"delayMs":..,"code":..,"body":..,"drop":..,"hold":..,"data":..,"msg":..} or {"silentStomp":..,"slowReaderMs":..};
  // empty when applied, otherwise what was wrong.
  std::string apply(const boost::json::object& settings);
  void clear() { *this = Faults{}; }
};

}  // namespace sim
