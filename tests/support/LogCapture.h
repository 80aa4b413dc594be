#pragma once
// Test support: while alive, every line logged through the process log (all levels, debug
// included) is captured here instead of printed, so a test can assert that a secret never
// reached the log. One capture at a time; create and read it on the test's thread (lines may be
// logged from any thread).

#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    spdlog::level::level_enum level;
    std::string text;
  };
  std::vector<Line> lines() const;
  // Every captured message, one per line.
  std::string text() const;
  bool contains(std::string_view fragment) const;

 private:
  class Sink;
  std::shared_ptr<Sink> sink_;
  std::shared_ptr<spdlog::logger> previous_;
};

}  // namespace testsupport
