#include "Media/StreamFeed.h"

#include "Foundation/Log.h"
#include "Media/HlsPlaylist.h"
#include "Media/MediaFetch.h"

#include <gst/app/gstappsrc.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

namespace media {

namespace {

constexpr std::size_t kPushBytes = 64u << 10;  // the source's queue is bounded per piece pushed
constexpr int kMostFailedSegments = 3;         // in a row, before a live stream gives up
constexpr std::size_t kLiveStartFromEnd = 3;   // segments a live stream starts behind its newest
constexpr std::size_t kMostKeyBytes = 64;
constexpr std::size_t kMostKeys = 16;

std::optional<std::string> decryptAes128(const std::string& data, const std::string& key,
                                         const std::array<std::uint8_t, 16>& iv) {
  if (key.size() != 16) return std::nullopt;
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!ctx || !EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr,
                                  reinterpret_cast<const unsigned char*>(key.data()), iv.data()))
    return std::nullopt;
  std::string out(data.size() + 16, '\0');
  int written = 0, last = 0;
  if (!EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                         reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size())) ||
      !EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &last))
    return std::nullopt;
  out.resize(static_cast<std::size_t>(written + last));
  return out;
}

// A playlist's word for the log: letters, digits and dashes only, short.
std::string printable(std::string_view word) {
  std::string out;
  for (const char c : word.substr(0, 32)) out += std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '?';
  return out;
}

std::array<std::uint8_t, 16> sequenceIv(std::int64_t sequence) {
  std::array<std::uint8_t, 16> iv{};
  for (int i = 0; i < 8; ++i) iv[15 - i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(sequence) >> (8 * i));
  return iv;
}

}  // namespace

StreamFeed::StreamFeed(std::string address, GstElement* source)
    : address_(std::move(address)), source_(GST_ELEMENT(gst_object_ref(source))) {
  g_object_set(source_, "max-bytes", static_cast<guint64>(kQueuedBytes), "block", TRUE, nullptr);
  thread_ = std::thread([this] { run(); });
}

StreamFeed::~StreamFeed() {
  stop();
  if (thread_.joinable()) thread_.join();
  gst_object_unref(source_);
}

void StreamFeed::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
}

bool StreamFeed::waitFor(double seconds) {
  std::unique_lock lock(mutex_);
  wake_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_.load(); });
  return !stopping_;
}

void StreamFeed::fail(const std::string& reason) {
  if (stopping_) return;
  // The player logs it as the stream's failure.
  GError* error = g_error_new_literal(GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_READ, reason.c_str());
  gst_element_post_message(source_, gst_message_new_error(GST_OBJECT(source_), error, nullptr));
  g_error_free(error);
}

namespace {

// Pushes `bytes` in pieces; false once the source refuses (stopping, flushing).
bool push(GstElement* source, const std::string& bytes, bool discont, const std::atomic<bool>& stopping) {
  for (std::size_t at = 0; at < bytes.size(); at += kPushBytes) {
    if (stopping) return false;
    const std::size_t size = std::min(kPushBytes, bytes.size() - at);
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, size, nullptr);
    gst_buffer_fill(buffer, 0, bytes.data() + at, size);
    if (discont && at == 0) GST_BUFFER_FLAG_SET(buffer, GST_BUFFER_FLAG_DISCONT);
    if (gst_app_src_push_buffer(GST_APP_SRC(source), buffer) != GST_FLOW_OK) return false;
  }
  return true;
}

}  // namespace

void StreamFeed::run() {
  auto first = fetchMedia(address_, kMostSegmentBytes, stopping_);
  if (!first.body) return fail(first.error);
  if (!hls::looksLikePlaylist(*first.body)) {
    if (push(source_, *first.body, false, stopping_) && !stopping_) gst_app_src_end_of_stream(GST_APP_SRC(source_));
    return;
  }
  std::string playlistAddress = first.finalAddress;
  auto parsed = hls::parsePlaylist(*first.body);
  first.body.reset();
  if (!parsed.playlist) return fail(parsed.error);
  if (parsed.playlist->master) {
    const auto& variants = parsed.playlist->variants;
    if (variants.empty()) return fail("a master playlist without variants");
    // The first listed is the stream's own choice to start with.
    playlistAddress = resolveAddress(playlistAddress, variants.front().uri);
    if (playlistAddress.empty()) return fail("a variant address that does not resolve");
    auto variant = fetchMedia(playlistAddress, hls::kMostPlaylistBytes, stopping_);
    if (!variant.body) return fail(variant.error);
    playlistAddress = variant.finalAddress;
    parsed = hls::parsePlaylist(*variant.body);
    if (!parsed.playlist) return fail(parsed.error);
    if (parsed.playlist->master) return fail("a variant that is a master playlist again");
  }
  std::map<std::string, std::string> keys;  // by address, for the stream's life
  std::optional<std::int64_t> next;
  int failedInARow = 0;
  bool discont = true;
  while (!stopping_) {
    const hls::Playlist& playlist = *parsed.playlist;
    const auto& segments = playlist.segments;
    if (!next) {
      const std::size_t start = playlist.ended || segments.size() <= kLiveStartFromEnd ? 0 : segments.size() - kLiveStartFromEnd;
      next = segments.empty() ? playlist.mediaSequence : segments[start].sequence;
      discont = true;
    }
    bool grew = false;
    for (const auto& segment : segments) {
      if (stopping_) return;
      if (segment.sequence < *next) continue;
      if (segment.sequence > *next) discont = true;  // fell behind the live window
      grew = true;
      next = segment.sequence + 1;
      const std::string address = resolveAddress(playlistAddress, segment.uri);
      std::optional<std::string> key;
      if (segment.key.method == "AES-128") {
        const std::string keyAddress = resolveAddress(playlistAddress, segment.key.uri);
        if (auto known = keys.find(keyAddress); known != keys.end()) {
          key = known->second;
        } else {
          auto fetched = fetchMedia(keyAddress, kMostKeyBytes, stopping_);
          if (!fetched.body) return fail("key: " + fetched.error);
          if (keys.size() >= kMostKeys) keys.clear();  // a stream that rotates its keys keeps a few
          key = keys[keyAddress] = std::move(*fetched.body);
        }
      } else if (segment.key.method != "NONE") {
        return fail("a key method the player does not take: " + printable(segment.key.method));
      }
      auto fetched = fetchMedia(address, kMostSegmentBytes, stopping_);
      if (!fetched.body) {
        if (fetched.refused || ++failedInARow >= kMostFailedSegments)
          return fail("segment: " + fetched.error);
        foundation::log::info("stream feed: a segment is skipped: {}", fetched.error);
        discont = true;
        continue;
      }
      failedInARow = 0;
      if (key) {
        auto plain = decryptAes128(*fetched.body, *key, segment.key.iv.value_or(sequenceIv(segment.sequence)));
        if (!plain) return fail("a segment that does not decrypt");
        fetched.body = std::move(plain);
      }
      if (!push(source_, *fetched.body, discont || segment.discontinuity, stopping_)) return;
      discont = false;
    }
    if (playlist.ended) {
      if (!stopping_) gst_app_src_end_of_stream(GST_APP_SRC(source_));
      return;
    }
    // A live playlist is read again after a target duration, half of one when it had not grown.
    const double target = std::clamp(playlist.targetDuration, 0.5, 30.0);
    if (!waitFor(grew ? target : target / 2)) return;
    auto reloaded = fetchMedia(playlistAddress, hls::kMostPlaylistBytes, stopping_);
    if (!reloaded.body) return fail(reloaded.error);
    auto again = hls::parsePlaylist(*reloaded.body);
    if (!again.playlist || again.playlist->master) return fail(again.playlist ? "a media playlist became a master one" : again.error);
    // A live stream whose numbers started over (its encoder restarted) is followed from its end.
    const auto& fresh = again.playlist->segments;
    if (!fresh.empty() && fresh.back().sequence + 1 < *next) next.reset();
    parsed = std::move(again);
  }
}

}  // namespace media
