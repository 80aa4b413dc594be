// Pictures the demo world's banners point at: every "/files/banners/<name>.png" answers one small
// portrait picture (a gradient with a band), so launch advertisements and banners can be
// downloaded and shown end to end. The demo world's pictures, "/files/home/<KIND>-<name>.png", are
// drawn on request (HomePictures.h).
// Chats link to "/files/chat/VOICE-<seconds>.amr" voice messages and "/files/chat/PICTURE-<n>.png"
// (wide) and "/files/chat/PORTRAIT-<n>.png" (standing) pictures.
#include "FileEndpoints.h"
#include "HomePictures.h"
#include "LiveStreamFiles.h"


#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace sim {

namespace {

constexpr char kBannerPicture[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x1e\x00\x00\x00\x41"
    "\x08\x02\x00\x00\x00\x49\x8a\x83\xd7\x00\x00\x01\x81\x49\x44\x41\x54\x78\xda\xb5\xcc\xc5\x4a\x84"
    "\x51\x00\x05\xe0\xf3\x10\x33\x8e\x31\xe6\xa8\xa3\x63\x8d\xae\xc7\xee\xee\xee\xee\x6e\xc5\xc0\xc0"
    "\xc0\xc0\xc0\xc0\xc0\xc0\xc0\xc0\xc0\xc0\xc0\xc0\xc0\x67\x72\xa5\xab\xcb\xdd\xff\xff\x81\x6f\xfd"
    "\x41\xd3\xf3\x43\x02\x4d\xf7\x37\x09\x34\x5d\x5f\x24\xd0\x76\x7e\x92\x40\xdb\xf1\x41\x02\xab\xf6"
    "\x77\x12\x58\xb5\xbd\x91\x40\xd7\xfa\x4a\x02\x5d\xcb\x0b\x09\xac\x9b\x9f\x49\x60\xdd\xf4\x44\x02"
    "\x9b\xc6\x47\x12\xd8\x34\x3c\x90\xc0\xb6\xfe\x9e\x04\xb6\x75\x77\x24\xb0\xab\xbd\x25\xf9\xaf\x6f"
    "\x48\x60\x57\x73\x4d\x02\x7d\xf5\x15\x09\xf4\x55\x97\x24\xb0\xaf\xbc\x20\x81\x7d\xc5\x39\x09\x1c"
    "\xca\xcf\x48\xe0\x50\x76\x4a\x02\xc7\xd2\x13\x12\x38\x96\x1c\x93\xc0\xa9\xf8\x48\xf8\xfd\xb1\x28"
    "\x24\x6f\x70\x2a\x3a\x14\x54\xa8\xa5\x0d\xce\x85\x07\x82\xf2\x5a\xde\xe0\x5c\xb0\x2f\xa8\x50\x4b"
    "\x1b\x5c\xf2\xf7\x04\xe5\xb5\xbc\xc1\x25\x6f\x57\x50\xa1\x96\x36\x18\xf2\x76\x04\xe5\xb5\xbc\xc1"
    "\x90\xbb\x2d\xa8\x50\x4b\x1b\x0c\x39\x5b\x82\x0a\xb5\xb4\xc1\x35\x7b\x53\x50\x5e\xcb\x1b\x5c\xb3"
    "\x36\x04\x15\x6a\x69\x83\x5b\xe6\xba\xa0\xbc\x96\x37\xb8\x65\xac\x09\x2a\xd4\xd2\x06\xf7\xf4\x55"
    "\x12\xb8\xa7\xad\x90\xc0\x98\xba\x4c\x02\x63\xca\x12\x09\x3c\x92\x17\x49\xe0\x91\xb4\x40\x02\xcf"
    "\xc4\x79\x12\x78\x26\xcc\x91\xc0\x14\x3f\x4b\xf2\x5f\xcf\x90\xc0\x14\x37\x4d\x02\xaf\xd8\x29\x12"
    "\x78\xc5\x4c\x92\xc0\x3b\x7a\x82\x04\xde\x51\xe3\x24\xf0\x89\x1c\x23\x81\x4f\xc4\x28\x09\x7c\xc3"
    "\x47\x48\xe0\x1b\x36\x4c\x02\xbf\xd0\x21\x12\xf8\x85\x0c\x92\xc0\x1c\x3c\x40\x02\x73\x50\x3f\x09"
    "\xfc\x03\xfb\x48\xe0\x6f\xe9\x25\x41\x80\xa5\x87\xe4\x0f\x31\x0b\x6e\x4c\x39\xdf\x1f\x4a\x00\x00"
    "\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";

bool isBannerPath(std::string_view path) {
  constexpr std::string_view prefix = "/files/banners/", suffix = ".png";
  if (path.size() <= prefix.size() + suffix.size()) return false;
  if (path.substr(0, prefix.size()) != prefix || path.substr(path.size() - suffix.size()) != suffix) return false;
  const auto name = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
  return name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_-0123456789") == std::string_view::npos;
}

// The non-empty part of `path` between `prefix` and `suffix`; none when it has not that shape.
std::optional<std::string_view> nameBetween(std::string_view path, std::string_view prefix, std::string_view suffix) {
  if (path.size() <= prefix.size() + suffix.size()) return std::nullopt;
  if (path.substr(0, prefix.size()) != prefix || path.substr(path.size() - suffix.size()) != suffix) return std::nullopt;
  return path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
}

std::optional<std::string> homePicturePath(std::string_view path) {
  const auto name = nameBetween(path, "/files/home/", ".png");
  // Lower-case letters for a banner's language ("BANNER-0-zh-Hant-TW"); never a dot or a slash.
  constexpr std::string_view allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_-0123456789";
  if (!name || name->find_first_not_of(allowed) != std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(*name);
}

// A chat voice message, "/files/chat/VOICE-<n>.amr": n seconds (1 to 60) of 12.2 kbit/s AMR-NB
// frames whose payload bytes come from a fixed seed, so the same address always gives the same file.
std::optional<std::string> chatVoice(std::string_view path) {
  const auto name = nameBetween(path, "/files/chat/VOICE-", ".amr");
  if (!name || name->size() > 2 || name->find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const std::string digits(*name);
  const int seconds = std::atoi(digits.c_str());
  if (seconds < 1 || seconds > 60) return std::nullopt;
  std::string amr = "#!AMR\n";
  std::uint32_t seed = 0x2545F491u + static_cast<std::uint32_t>(seconds);
  for (int frame = 0; frame < seconds * 50; ++frame) {
    amr += static_cast<char>(0x3C);  // frame type 7, quality bit set
    for (int i = 0; i < 31; ++i) {
      seed = seed * 1664525u + 1013904223u;
      amr += static_cast<char>(seed >> 24);
    }
  }
  return amr;
}

// A picture sent in a chat, "/files/chat/PICTURE-<n>.png": a chart, 600 x 300;
// "/files/chat/PORTRAIT-<n>.png" the same standing, 300 x 600.
std::optional<std::string> chatPicture(std::string_view path) {
  for (const char* kind : {"PICTURE", "PORTRAIT"}) {
    const auto n = nameBetween(path, std::string("/files/chat/") + kind + "-", ".png");
    if (!n || n->find_first_not_of("0123456789") != std::string_view::npos) continue;
    return homePicturePng(std::string(kind) + "-" + std::string(*n));
  }
  return std::nullopt;
}

}  // namespace

std::string homePicturesBase(const std::string& host) {
  return host.empty() ? "/files/home/" : "http://" + host + "/files/home/";
}

std::optional<HttpOut> serveFile(const std::string& method, const std::string& path) {
  if (auto stream = serveStreamFile(method, path)) return stream;
  if (method == "GET") {
    if (auto voice = chatVoice(path)) {
      HttpOut out;
      out.contentType = "audio/amr";
      out.body = std::move(*voice);
      return out;
    }
    if (auto picture = chatPicture(path)) {
      HttpOut out;
      out.contentType = "image/png";
      out.body = std::move(*picture);
      return out;
    }
    if (auto name = homePicturePath(path)) {
      std::string png = homePicturePng(*name);
      if (png.empty()) return std::nullopt;
      HttpOut out;
      out.contentType = "image/png";
      out.body = std::move(png);
      return out;
    }
  }
  if (method != "GET" || !isBannerPath(path)) return std::nullopt;
  HttpOut out;
  out.contentType = "image/png";
  out.body.assign(kBannerPicture, sizeof(kBannerPicture) - 1);
  return out;
}

}  // namespace sim
