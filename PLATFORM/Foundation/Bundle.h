#pragma once
// The main bundle: where the application's resource files live ($VUVUZ_RESOURCES when set, else
// the "RESOURCES" folder beside the executable) and the bundle's information values (identifier,
// versions, display name). Stateless; any thread.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

class Bundle {
 public:
  Bundle() = delete;

  static std::filesystem::path resourcesDirectory();
  // "<resources>/<name>.<type>" when that file exists; none otherwise.
  static std::optional<std::filesystem::path> pathForResource(std::string_view name, std::string_view type);
  // The whole content of a file; none when it cannot be read.
  static std::optional<std::string> readFile(const std::filesystem::path& file);

  // Information values: "CFBundleIdentifier", "CFBundleShortVersionString", "CFBundleVersion",
  // "CFBundleDisplayName"; none for other keys.
  static std::optional<std::string> infoValue(std::string_view key);
  // "CFBundleIcons" -> "CFBundlePrimaryIcon" -> "CFBundleIconFiles": the image names of the
  // application's icon, smallest first.
  static std::vector<std::string> primaryIconFiles();
};

}  // namespace foundation
