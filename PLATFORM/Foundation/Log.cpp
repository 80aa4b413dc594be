#include "Foundation/Log.h"

#include "Foundation/Redact.h"

#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace foundation {

void setupLogging() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Standard output may carry a program's own output (the headless host); the log stays apart.
    auto logger = spdlog::stderr_color_mt("vuvuz");
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    logger->set_level(spdlog::level::info);
    spdlog::set_default_logger(std::move(logger));
  });
}

namespace log {

bool enabled(spdlog::level::level_enum level) {
  setupLogging();
  return spdlog::default_logger_raw()->should_log(level);
}

void write(spdlog::level::level_enum level, std::string_view message) {
  setupLogging();
  spdlog::default_logger_raw()->log(level, "{}", redact(message));
}

}  // namespace log
}  // namespace foundation
