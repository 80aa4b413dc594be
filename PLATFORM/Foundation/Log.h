#pragma once
// The process log: spdlog's default logger, named "vuvuz", writing to standard error, set up once
// on first use. Log through these functions: each message passes through redact() before it is
// written, as a safety net, and a test's LogCapture sees every line. Safe from any thread.
//
// Still never log a token, password, card number, security code or the parameters of a request:
// wrap such values in Secret<T> (Foundation/Redact.h), which prints "***".

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <optional>
#include <string_view>
#include <utility>

namespace foundation {

// Installs the "vuvuz" logger as spdlog's default at the level of $VUVUZ_LOG_LEVEL (info when
// unset or unreadable); later calls do nothing.
void setupLogging();

// "trace", "debug", "info", "warn" (or "warning"), "error", "critical" or "off", in any case;
// none for anything else.
std::optional<spdlog::level::level_enum> logLevelFromSetting(std::string_view text);

namespace log {

bool enabled(spdlog::level::level_enum level);
// Redacts `message` and writes it at `level`.
void write(spdlog::level::level_enum level, std::string_view message);

template <class... Args>
void at(spdlog::level::level_enum level, fmt::format_string<Args...> format, Args&&... args) {
  if (enabled(level)) write(level, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
  at(spdlog::level::trace, format, std::forward<Args>(args)...);
}

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
  at(spdlog::level::debug, format, std::forward<Args>(args)...);
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  at(spdlog::level::info, format, std::forward<Args>(args)...);
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
  at(spdlog::level::warn, format, std::forward<Args>(args)...);
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  at(spdlog::level::err, format, std::forward<Args>(args)...);
}

}  // namespace log
}  // namespace foundation
