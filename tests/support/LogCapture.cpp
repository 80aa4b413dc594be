#include "support/LogCapture.h"

#include "Foundation/Log.h"

#include <spdlog/sinks/base_sink.h>

#include <mutex>

namespace testsupport {

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<Line> snapshot() {
    std::lock_guard lock(this->mutex_);
    return lines_;
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override {
    lines_.push_back({message.level, std::string(message.payload.data(), message.payload.size())});
  }
  void flush_() override {}

 private:
  std::vector<Line> lines_;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
  foundation::setupLogging();
  previous_ = spdlog::default_logger();
  auto capturing = std::make_shared<spdlog::logger>("vuvuz-capture", sink_);
  capturing->set_level(spdlog::level::trace);
  spdlog::set_default_logger(std::move(capturing));
}

LogCapture::~LogCapture() { spdlog::set_default_logger(previous_); }

std::vector<LogCapture::Line> LogCapture::lines() const { return sink_->snapshot(); }

std::string LogCapture::text() const {
  std::string out;
  for (const auto& line : sink_->snapshot()) out += line.text + "\n";
  return out;
}

bool LogCapture::contains(std::string_view fragment) const { return text().find(fragment) != std::string::npos; }

}  // namespace testsupport
