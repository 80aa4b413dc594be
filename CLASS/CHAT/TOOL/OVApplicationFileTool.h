#pragma once
// The chat's folder tree under the caches directory ("Chat/File", "Chat/Recoder", "Chat/Video",
// "Chat/VideoPic", "Chat/MyPic", "Chat/ArrowMe"), file checks, sizes as text, and the local
// names of files that come from the server: names as sent are cleaned and every path is kept
// inside its folder. Stateless; main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class OVApplicationFileTool {
 public:
  OVApplicationFileTool() = delete;

  static std::string cacheDirectory();
  // The caches directory joined with one of the chat's own folder names, created when missing;
  // none (logging "create folder failed") when it cannot be made.
  static std::optional<std::string> createPathWithChildPath(std::string_view childPath);
  static bool fileExistsAtPath(const std::string& path);
  static bool removeFileAtPath(const std::string& path);

  // "Chat/File"/"<key>_<name>.<type>", each part cleaned (see cleanFileName); none when the
  // folder cannot be made.
  static std::optional<std::string> filePathWithName(std::string_view fileKey, std::string_view orgName,
                                                     std::string_view type);
  static std::optional<std::string> fileMainPath();

  // Size in kilobytes (bytes / 1024); 0 for a missing file.
  static double fileSizeWithPath(const std::string& path);
  // "%.1fKB", or "%.1fMB" above 1000 kilobytes.
  static std::string filesize(const std::string& path);
  static std::string fileSizeWithInteger(std::uint64_t bytes);
  static bool copyFileAtPath(const std::string& from, const std::string& to);
  // Removes the defaults keys ending in "unread" or "current", and "chatViewController".
  static void clearUserDefaults();

  // A name as sent, made safe as one file name: separators, NUL and control characters become
  // "_", a name of only dots gets a leading "_", and it is cut to 100 bytes on a character edge.
  static std::string cleanFileName(std::string_view name);
  // The local name of a file fetched from `address`: the SHA-256 hex of the whole address, then
  // `extension` (".amr"); the address never chooses a path.
  static std::string localNameForAddress(std::string_view address, std::string_view extension);
};
