#include "Foundation/Log.h"

#include "Foundation/Redact.h"

#include <spdlog/sinks/stdout_color_sinks.h>

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>

namespace foundation {

std::optional<spdlog::level::level_enum> logLevelFromSetting(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static constexpr std::pair<std::string_view, spdlog::level::level_enum> kLevels[] = {
      {"trace", spdlog::level::trace}, {"debug", spdlog::level::debug}, {"info", spdlog::level::info},
      {"warn", spdlog::level::warn},   {"warning", spdlog::level::warn}, {"error", spdlog::level::err},
      {"critical", spdlog::level::critical}, {"off", spdlog::level::off},
  };
  for (const auto& [name, level] : kLevels)
    if (lowered == name) return level;
  return std::nullopt;
}

void setupLogging() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Standard output may carry a program's own output (the headless host); the log stays apart.
    auto logger = spdlog::stderr_color_mt("vuvuz");
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    const char* setting = std::getenv("VUVUZ_LOG_LEVEL");
    const auto level = setting && *setting ? logLevelFromSetting(setting) : std::nullopt;
    logger->set_level(level.value_or(spdlog::level::info));
    spdlog::set_default_logger(logger);
    if (setting && *setting && !level)
      logger->warn("VUVUZ_LOG_LEVEL is not one of trace, debug, info, warn, error, critical, off; logging at info");
  });
}

namespace log {

bool enabled(spdlog::level::level_enum level) {
  setupLogging();
  return spdlog::default_logger_raw()->should_log(level);
}

void write(spdlog::level::level_enum level, std::string_view message) {
  setupLogging();
  // A counted copy: a worker thread's line must not meet a logger another thread has just
  // replaced (tests capture the log so) and freed.
  const auto logger = spdlog::default_logger();
  logger->log(level, "{}", redact(message));
}

}  // namespace log
}  // namespace foundation
