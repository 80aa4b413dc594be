#pragma once
// The image loader's shared downloader: fetches one image by its web address over the app's HTTP
// transport and decodes it off the main thread. Only "https" addresses (plain "http" only to a
// loopback host) are fetched, with the transport's normal certificate checks, no redirects and a
// cap on the body's size; any
// other address fetches nothing and never completes. A body over the cap is dropped as it arrives
// (the fetch ends) and gives no image. A fetch from the back end itself carries the session's
// token; no other does. Completions run on the main queue.
// Main thread for calls; thread-safe settings.

#include "UIKit/Drawing/Image.h"
#include "UTIL/QDLNetWorkManager/QDLURLSessionTask.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

class OVImageDownloader {
 public:
  static constexpr std::size_t kDefaultMaxBytes = 10 * 1024 * 1024;
  static constexpr double kTimeOut = 30;

  // (the image, or none when the fetch failed, the body was too large or is no image)
  using Completion = std::function<void(ui::ImagePtr image)>;
  // (the body as received, or none when the fetch failed or the body was too large)
  using DataCompletion = std::function<void(std::optional<std::string> data)>;

  static OVImageDownloader& sharedDownloader();
  OVImageDownloader(const OVImageDownloader&) = delete;
  OVImageDownloader& operator=(const OVImageDownloader&) = delete;

  // True for an "https" address (either case) with a host, or an "http" one to a loopback host.
  static bool acceptsURL(const std::string& url);
  // Stricter, for an address the server or another person chose (every picture, avatar, chat
  // message's picture or voice): "https", or plain "http" only to the configured back end itself
  // (scheme, host and port), so no answer can make the device call a service of its own machine.
  static bool acceptsMessageURL(const std::string& url);
  // Whether the address is on the configured back end (same scheme, host and port): only such a
  // fetch carries the session's token, since the back end serves private files only to it.
  static bool isBackEndURL(const std::string& url);

  // Starts the fetch; none, and no completion, for an address `acceptsURL` refuses.
  QDLTask downloadImageWithURL(const std::string& url, Completion completion);
  // The same fetch, handing over the undecoded bytes (for callers that store the picture).
  QDLTask downloadDataWithURL(const std::string& url, DataCompletion completion);

  void setMaxBytes(std::size_t bytes) { maxBytes_.store(bytes); }
  std::size_t maxBytes() const { return maxBytes_.load(); }

 private:
  OVImageDownloader() = default;
  std::atomic<std::size_t> maxBytes_{kDefaultMaxBytes};
};
