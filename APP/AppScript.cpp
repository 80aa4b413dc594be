#include "APP/AppScript.h"

#include "APP/ScriptPhotos.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

std::optional<std::string> checkLogin(const std::vector<std::string>& words) {
  if (words.size() != 2) return "login takes a mobile number and a password";
  return std::nullopt;
}

std::optional<std::string> checkLogout(const std::vector<std::string>& words) {
  if (!words.empty()) return "logout takes nothing";
  return std::nullopt;
}

std::optional<std::string> checkClear(const std::vector<std::string>& words) {
  if (!words.empty()) return "clear takes nothing";
  return std::nullopt;
}

std::optional<std::string> checkReturn(const std::vector<std::string>& words) {
  if (!words.empty()) return "return takes nothing";
  return std::nullopt;
}

std::optional<std::string> checkOpen(const std::vector<std::string>& words) {
  // A text without a scheme is no link: it would open nothing.
  const auto scheme = words.size() == 1 ? words[0].find("://") : std::string::npos;
  if (scheme == std::string::npos || scheme == 0) return "open takes one link such as vuvuz://orv/app/main";
  return std::nullopt;
}

std::optional<std::string> checkTab(const std::vector<std::string>& words) {
  int tab = -1;
  const std::string text = words.size() == 1 ? words[0] : std::string();
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), tab);
  if (ec != std::errc() || end != text.data() + text.size() || tab < 0 || tab > 4)
    return "tab takes an index from 0 to 4";
  return std::nullopt;
}

std::optional<std::string> checkAgreements(const std::vector<std::string>& words) {
  if (words.size() != 1 || (words[0] != "on" && words[0] != "off")) return "agreements takes on or off";
  return std::nullopt;
}

std::optional<std::string> checkPhotos(const std::vector<std::string>& words) {
  if (words.empty()) return "photos takes one or more picture names of the resource folder";
  // Plain names only, so a script never reaches outside the resource folder.
  for (const auto& word : words)
    if (word.empty() || word.find_first_of("/\\") != std::string::npos || word.front() == '.')
      return "photos takes plain picture names, not paths";
  return std::nullopt;
}

// A drawn picture for the open photo picker, by its kind ("id-front").
std::optional<std::string> checkPhoto(const std::vector<std::string>& words) {
  const auto& kinds = app::scriptPhotoKinds();
  if (words.size() == 1 && std::find(kinds.begin(), kinds.end(), words[0]) != kinds.end()) return std::nullopt;
  std::string list;
  for (const auto& kind : kinds) list += (list.empty() ? "" : ", ") + kind;
  return "photo takes one kind of picture: " + list;
}

// The device's current region, as two capital letters ("BR").
std::optional<std::string> checkRegion(const std::vector<std::string>& words) {
  const bool code = words.size() == 1 && words[0].size() == 2 &&
                    std::all_of(words[0].begin(), words[0].end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  if (!code) return "region takes a region code such as BR";
  return std::nullopt;
}

// A remote notification whose link is the one word, as the push service would deliver it.
std::optional<std::string> checkNotify(const std::vector<std::string>& words) {
  if (words.size() != 1 || words[0].find("://") == std::string::npos) return "notify takes one link such as vuvuz://orv/app/main";
  return std::nullopt;
}

// A text the awaited notification's title or body holds, and at most how many seconds to wait.
std::optional<std::string> checkAwaitNotification(const std::vector<std::string>& words) {
  double seconds = -1;
  const std::string text = words.size() == 2 ? words[1] : std::string();
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (words.size() != 2 || words[0].empty() || ec != std::errc() || end != text.data() + text.size() || seconds <= 0 ||
      seconds > 60)
    return "await-notification takes a text and seconds from 0 to 60";
  return std::nullopt;
}

}  // namespace

host::ParsedScript parseAppScript(std::string_view text) {
  static const std::vector<host::ExtraScriptStep> steps = {
      {"login", checkLogin}, {"logout", checkLogout}, {"clear", checkClear}, {"return", checkReturn}, {"open", checkOpen}, {"tab", checkTab},
      {"agreements", checkAgreements}, {"photos", checkPhotos}, {"photo", checkPhoto},
      {"notify", checkNotify}, {"region", checkRegion}, {"await-notification", checkAwaitNotification}};
  return host::parseHostScript(text, steps);
}

std::string notifyLinkAt(std::string link, double nowMs) {
  static constexpr std::string_view kNow = "{now}";
  const std::string stamp = std::to_string(static_cast<long long>(std::floor(nowMs)));
  for (auto at = link.find(kNow); at != std::string::npos; at = link.find(kNow, at + stamp.size()))
    link.replace(at, kNow.size(), stamp);
  return link;
}
