#include "Media/MediaFetch.h"

#include "Media/MediaAddress.h"

#include <curl/curl.h>
#include <glib.h>

#include <algorithm>
#include <memory>

namespace media {

namespace {

constexpr int kMostRedirects = 5;
constexpr long kConnectSeconds = 10;
constexpr long kStalledSeconds = 20;  // a body that stops arriving for this long fails

struct Transfer {
  std::string body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  const std::atomic<bool>* cancelled = nullptr;
};

std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  if (t->cancelled->load()) return 0;
  if (t->body.size() + bytes > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // ends the transfer
  }
  // Grown by doubling, but never past the cap: a body near it holds no more than it.
  if (t->body.capacity() < t->body.size() + bytes)
    t->body.reserve(std::min(t->maxBytes, std::max(t->body.size() + bytes, 2 * t->body.capacity())));
  t->body.append(data, bytes);
  return bytes;
}

int onProgress(void* user, curl_off_t announced, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  if (t->cancelled->load()) return 1;
  if (announced > 0 && static_cast<std::size_t>(announced) > t->maxBytes) {
    t->tooLarge = true;
    return 1;
  }
  return 0;
}

void ensureCurl() {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)ready;
}

}  // namespace

std::string resolveAddress(const std::string& base, const std::string& reference) {
  GError* error = nullptr;
  gchar* resolved = g_uri_resolve_relative(base.c_str(), reference.c_str(), G_URI_FLAGS_NONE, &error);
  if (error) g_error_free(error);
  if (!resolved) return {};
  std::string out = resolved;
  g_free(resolved);
  return out;
}

MediaFetchResult fetchMedia(const std::string& address, std::size_t maxBytes, const std::atomic<bool>& cancelled) {
  ensureCurl();
  MediaFetchResult result;
  std::string at = address;
  for (int hop = 0; hop <= kMostRedirects; ++hop) {
    if (const auto refused = mediaAddressRefusal(at); refused || !isOwnOrigin(at)) {
      result.error = "refused " + refused.value_or(std::string("a local file where an address belongs"));
      result.refused = true;
      return result;
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
      result.error = "no transfer";
      return result;
    }
    Transfer t;
    t.maxBytes = maxBytes;
    t.cancelled = &cancelled;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, at.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    const CURLcode code = curl_easy_perform(c);
    if (cancelled.load()) {
      result.error = "stopped";
      return result;
    }
    if (t.tooLarge) {
      result.error = "a body larger than its cap (" + std::to_string(maxBytes) + " bytes) was dropped";
      result.refused = true;
      return result;
    }
    if (code != CURLE_OK) {
      result.error = curl_easy_strerror(code);
      return result;
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 300 && status < 400) {
      char* location = nullptr;
      curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &location);
      if (!location) {
        result.error = "a redirect without a target";
        return result;
      }
      at = location;
      continue;
    }
    if (status < 200 || status >= 300) {
      result.error = "HTTP " + std::to_string(status);
      return result;
    }
    result.body = std::move(t.body);
    result.finalAddress = at;
    return result;
  }
  result.error = "too many redirects";
  return result;
}

}  // namespace media
