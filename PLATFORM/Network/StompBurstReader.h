#pragma once
// Cuts the bursts of bytes a connection hands over into frames for whoever reads them. A burst is
// borrowed only for the call that reads it: once read() returns, its storage may be written or
// freed (what is left of an unfinished frame has been copied in). Once the reader of the frames
// says it reads no more, or a frame is malformed, no later byte is read. Not thread-safe: one
// reader belongs to one connection.

#include "Network/StompFrame.h"

#include <string>
#include <string_view>
#include <utility>

namespace stomp {

class BurstReader {
 public:
  enum class State { Reading, Stopped, Malformed };

  explicit BurstReader(Limits limits = {}) : decoder_(limits) {}
  BurstReader(const BurstReader&) = delete;
  BurstReader& operator=(const BurstReader&) = delete;

  // Hands each whole frame of `burst` to `onFrame` (bool(const Frame&), false when no later frame is
  // to be read); the frame stays the reader's and is reused for the next one.
  template <class OnFrame>
  State read(std::string_view burst, OnFrame&& onFrame) {
    if (state_ != State::Reading) return state_;
    decoder_.feedBorrowed(burst);
    for (;;) {
      switch (decoder_.next()) {
        case Decoder::Event::FrameReady:
          decoder_.takeInto(frame_);
          if (!onFrame(std::as_const(frame_))) return stop();
          continue;
        case Decoder::Event::HeartBeat:
          continue;
        case Decoder::Event::NeedMore:
          return state_;
        case Decoder::Event::Error:
          return state_ = State::Malformed;
      }
    }
  }

  State state() const { return state_; }
  bool reading() const { return state_ == State::Reading; }
  // What was wrong, once Malformed.
  const std::string& error() const { return decoder_.error(); }

 private:
  State stop();

  Decoder decoder_;
  Frame frame_;
  State state_ = State::Reading;
};

}  // namespace stomp
