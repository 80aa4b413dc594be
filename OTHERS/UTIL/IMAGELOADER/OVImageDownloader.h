#pragma once
// Stand-in for the image loader's downloader until the image cache lands: fetches a picture's
// bytes over HTTP(S) as received, without decoding or caching them. The transfer runs off the
// main thread; the completion runs on the main queue. Main thread.

#include <functional>
#include <optional>
#include <string>

class OVImageDownloader {
 public:
  OVImageDownloader() = delete;
  // The bytes, or none when the address is no http(s) URL or the download failed.
  using Completion = std::function<void(std::optional<std::string> data)>;
  static void downloadImageWithURL(const std::string& url, Completion completion);
};
