#include "Network/WebSocketMainReader.h"

#include "Foundation/RunLoop.h"

#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace net {

namespace {

constexpr std::size_t kMainReadBytes = 64 * 1024;
// Reads for one readiness at most, so a flood does not hold the main loop's other work back.
constexpr int kMainReadsPerTurn = 16;

}  // namespace

WebSocketMainReader::WebSocketMainReader(int fd, std::size_t maxMessageBytes, std::string early, Events events)
    : fd_(fd), reader_(maxMessageBytes), early_(std::move(early)), events_(std::move(events)), moreWaiting_([this] {
        if (reader_.buffered()) return true;
        int waiting = 0;
        return ::ioctl(fd_, FIONREAD, &waiting) == 0 && waiting > 0;
      }) {}

WebSocketMainReader::~WebSocketMainReader() {
  // Only a reader whose stop() never came (its block dropped) still watches.
  if (watch_ && foundation::isMainThread()) foundation::stopWatching(watch_);
  if (fd_ >= 0) ::close(fd_);
}

void WebSocketMainReader::start() {
  if (stopped_) return;
  reader_.append(early_);
  early_ = {};
  if (!takeFrames()) return;
  watch_ = foundation::watchReadable(fd_, [weak = weak_from_this()] {
    if (auto self = weak.lock()) self->readable();
  });
}

void WebSocketMainReader::stop() {
  if (stopped_) return;
  stopped_ = true;
  if (watch_) foundation::stopWatching(watch_);
  watch_ = 0;
  ::close(fd_);
  fd_ = -1;
  events_ = {};
}

// The watch's call holds us while a handler drops the last other hold.
void WebSocketMainReader::readable() {
  for (int turn = 0; turn < kMainReadsPerTurn && !stopped_; ++turn) {
    char* at = reader_.space(kMainReadBytes);
    const ssize_t got = ::recv(fd_, at, reader_.spaceSize(), MSG_DONTWAIT);
    if (got < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) return;
      const std::string why = std::strerror(errno);
      auto lost = std::move(events_.lost);
      stop();
      if (lost) lost(why);
      return;
    }
    if (got == 0) {
      auto lost = std::move(events_.lost);
      stop();
      if (lost) lost("End of file");
      return;
    }
    const bool filled = static_cast<std::size_t>(got) == reader_.spaceSize();
    reader_.commit(static_cast<std::size_t>(got));
    if (!takeFrames() || !filled) return;
  }
}

bool WebSocketMainReader::takeFrames() {
  for (;;) {
    if (stopped_) return false;
    switch (reader_.next()) {
      case WebSocketReader::Event::NeedMore:
        return true;
      case WebSocketReader::Event::Message:
        if (events_.message && !closeAsked_.load(std::memory_order_relaxed)) events_.message(reader_.payload(), moreWaiting_);
        break;
      case WebSocketReader::Event::Ping:
        if (events_.ping) events_.ping(std::string(reader_.payload()));
        break;
      case WebSocketReader::Event::Close: {
        auto close = std::move(events_.close);
        std::string body(reader_.payload());
        stop();
        if (close) close(std::move(body));
        return false;
      }
      case WebSocketReader::Event::Error: {
        auto lost = std::move(events_.lost);
        std::string why = reader_.error();
        stop();
        if (lost) lost(std::move(why));
        return false;
      }
    }
  }
}

}  // namespace net
