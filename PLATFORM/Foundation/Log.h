#pragma once
// The process log: spdlog's default logger, named "vuvuz", writing to standard error, set up once
// on first use. Log through these functions (or spdlog's free functions after setupLogging()), so a
// test's LogCapture sees every line. Safe from any thread.
//
// Never log a token, password, card number, security code or the parameters of a request: wrap
// such values in Secret<T> or pass free text through redact() (Foundation/Redact.h).

#include <spdlog/spdlog.h>

#include <utility>

namespace foundation {

// Installs the "vuvuz" logger as spdlog's default; later calls do nothing.
void setupLogging();

namespace log {

template <class... Args>
void debug(spdlog::format_string_t<Args...> format, Args&&... args) {
  setupLogging();
  spdlog::default_logger_raw()->debug(format, std::forward<Args>(args)...);
}

template <class... Args>
void info(spdlog::format_string_t<Args...> format, Args&&... args) {
  setupLogging();
  spdlog::default_logger_raw()->info(format, std::forward<Args>(args)...);
}

template <class... Args>
void warn(spdlog::format_string_t<Args...> format, Args&&... args) {
  setupLogging();
  spdlog::default_logger_raw()->warn(format, std::forward<Args>(args)...);
}

template <class... Args>
void error(spdlog::format_string_t<Args...> format, Args&&... args) {
  setupLogging();
  spdlog::default_logger_raw()->error(format, std::forward<Args>(args)...);
}

}  // namespace log
}  // namespace foundation
