#include "Foundation/Folders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace foundation {
namespace {

std::mutex& rootMutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<std::filesystem::path>& rootSlot() {
  static std::optional<std::filesystem::path> root;
  return root;
}

std::optional<std::string> nonEmpty(const EnvironmentLookup& environment, const char* name) {
  auto value = environment(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

std::filesystem::path absoluteOf(const std::filesystem::path& path) {
  std::error_code ec;
  auto absolute = std::filesystem::absolute(path, ec);
  return (ec ? path : absolute).lexically_normal();
}

std::filesystem::path homeFolder(const EnvironmentLookup& environment) {
  if (auto home = nonEmpty(environment, "HOME")) return *home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      *found->pw_dir)
    return found->pw_dir;
  return std::filesystem::current_path();
}

// Whether `path` lies inside `root` (both absolute and normal), the root itself not counted.
bool isBelow(const std::filesystem::path& path, const std::filesystem::path& root) {
  auto p = path.begin(), r = root.begin();
  for (; r != root.end() && !r->empty(); ++p, ++r)
    if (p == path.end() || *p != *r) return false;
  return p != path.end() && !p->empty();
}

PathResult subfolder(const char* name) {
  auto joined = Folders::join(Folders::dataRoot(), name);
  if (!joined) return joined;
  return Folders::ensureDirectory(joined.path);
}

}  // namespace

EnvironmentLookup processEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

std::filesystem::path Folders::chooseDataRoot(const std::optional<std::filesystem::path>& explicitRoot,
                                              const EnvironmentLookup& environment) {
  if (explicitRoot && !explicitRoot->empty()) return absoluteOf(*explicitRoot);
  if (auto root = nonEmpty(environment, "VUVUZ_DATA_ROOT")) return absoluteOf(*root);
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (auto xdg = nonEmpty(environment, "XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute())
    return (std::filesystem::path(*xdg) / "vuvuz").lexically_normal();
  return absoluteOf(homeFolder(environment) / ".local" / "share" / "vuvuz");
}

void Folders::setDataRoot(const std::filesystem::path& root) {
  std::lock_guard lock(rootMutex());
  rootSlot() = absoluteOf(root);
}

std::filesystem::path Folders::dataRoot() {
  std::lock_guard lock(rootMutex());
  auto& root = rootSlot();
  if (!root) root = chooseDataRoot(std::nullopt, processEnvironment());
  return *root;
}

PathResult Folders::documentsDirectory() { return subfolder("Documents"); }

PathResult Folders::cachesDirectory() { return subfolder("Caches"); }

PathResult Folders::ensureDirectory(const std::filesystem::path& folder) {
  const std::filesystem::path target = absoluteOf(folder);
  // The root itself may be a link the user made; a link below it was planted, and is not followed.
  const std::filesystem::path root = dataRoot();
  std::filesystem::path partial;
  for (const auto& part : target) {
    partial /= part;
    if (::mkdir(partial.c_str(), 0700) == 0) continue;
    const int error = errno;
    const bool belowRoot = isBelow(partial, root);
    struct stat info {};
    const int found = belowRoot ? ::lstat(partial.c_str(), &info) : ::stat(partial.c_str(), &info);
    if (error == EEXIST && found == 0 && S_ISDIR(info.st_mode)) continue;
    if (error == EEXIST && found == 0 && S_ISLNK(info.st_mode))
      return {{}, "cannot use folder " + partial.string() + ": it is a symbolic link"};
    return {{}, "cannot create folder " + partial.string() + ": " +
                    (error == EEXIST ? std::string("a file is in the way") : std::strerror(error))};
  }
  return {target, {}};
}

PathResult Folders::join(const std::filesystem::path& folder, std::string_view name) {
  if (name.empty()) return {{}, "empty file name"};
  if (name.find('\0') != std::string_view::npos) return {{}, "file name holds a NUL character"};
  if (name.find('/') != std::string_view::npos) return {{}, "file name holds a \"/\""};
  if (name == ".") return {{}, "file name \".\" names the folder itself"};
  if (name == "..") return {{}, "file name \"..\" leaves its folder"};
  return {folder / std::string(name), {}};
}

}  // namespace foundation
