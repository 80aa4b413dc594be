#pragma once
// The application's folders: one data root chosen at start, with "Documents" and "Caches" below
// it, and a join that keeps a name inside its folder. The root is process-wide and may be read
// and set from any thread; set it once at start (tests set a temporary one).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// A path, or why there is none (words fit for a log line). Outside input ends here, not in a throw.
struct PathResult {
  std::filesystem::path path;
  std::string error;
  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
};

// Reads one environment variable; nullopt when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;
EnvironmentLookup processEnvironment();

class Folders {
 public:
  Folders() = delete;

  // Choosing the root ---
  // The explicit root, else $VUVUZ_DATA_ROOT, else $XDG_DATA_HOME/vuvuz, else ~/.local/share/vuvuz.
  // Relative choices are made absolute now, so a later change of directory cannot move the data.
  static std::filesystem::path chooseDataRoot(const std::optional<std::filesystem::path>& explicitRoot,
                                              const EnvironmentLookup& environment);
  static void setDataRoot(const std::filesystem::path& root);
  // The root set at start; chosen from the process environment on first use when nobody set one.
  static std::filesystem::path dataRoot();

  // Folders below the root, created (mode 0700) on demand ---
  static PathResult documentsDirectory();
  static PathResult cachesDirectory();
  static PathResult ensureDirectory(const std::filesystem::path& folder);

  // `folder`/`name` for a single file or folder name; refuses a name that is empty, ".", "..",
  // or holds "/" or NUL, so that outside text can never point outside `folder`.
  static PathResult join(const std::filesystem::path& folder, std::string_view name);
};

}  // namespace foundation
