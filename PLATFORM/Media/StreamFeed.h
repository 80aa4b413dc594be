#pragma once
// Feeds a stream fetched over http(s) into an app source: an HLS playlist's segments (live, reloaded
// as it grows, or to its end) or, for any other body, the body itself. Every address it fetches
// (the stream's, a variant's, a segment's, a key's, a redirect's target) must pass the media
// address rule (MediaAddress.h), else the stream fails. A body is capped (kMostSegmentBytes; a
// playlist at its parse cap), and the source holds at most kQueuedBytes waiting for the decoder.
// One thread of its own; a failure is posted as the source's error, the end as its end of stream.
// stop() returns at once, from any thread; the destructor waits for the thread (never call it on
// the main thread while the pipeline may still run).

#include <gst/gst.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

namespace media {

class StreamFeed {
 public:
  // A segment of several seconds of 1080p is a few megabytes.
  static constexpr std::size_t kMostSegmentBytes = 16u << 20;
  static constexpr std::size_t kQueuedBytes = 2u << 20;

  // `source` is an appsrc (referenced here); the thread starts at once.
  StreamFeed(std::string address, GstElement* source);
  ~StreamFeed();
  StreamFeed(const StreamFeed&) = delete;
  StreamFeed& operator=(const StreamFeed&) = delete;

  // Ends the thread's fetch and wait as soon as it looks; returns at once.
  void stop();

 private:
  void run();
  // Waits up to `seconds` unless stopped; false once stopped.
  bool waitFor(double seconds);
  void fail(const std::string& reason);

  const std::string address_;
  GstElement* source_;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
};

}  // namespace media
