#pragma once
// Whole-file reads and crash-safe whole-file writes for the small stores under the data root.
// A write goes to a private temporary file beside the target (mode 0600 from creation), is
// fsync-ed, renamed over the target and the folder fsync-ed: a reader, or the next start after a
// crash, sees the old content or the new, never a mix. Stateless; safe from any thread, but two
// writers of one target must be serialised by their owner.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// Success, or what went wrong in words fit for a log line (never the content).
struct FileStatus {
  std::string error;
  bool ok() const { return error.empty(); }
};

FileStatus writeFileAtomically(const std::filesystem::path& target, std::string_view contents);

struct FileContents {
  enum class Outcome { Read, Missing, Failed };
  Outcome outcome = Outcome::Missing;
  std::string data;
  std::string error;
};

// A symbolic link or anything but a regular file at `path` is not read: it fails.
FileContents readWholeFile(const std::filesystem::path& path);

// Moves a file that cannot be used out of the way, to "<file>.<suffix>" (replacing an older one
// there), so that the next write cannot destroy what it held. nullopt when it could not be moved.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string_view suffix);

// Removes temporary files that an interrupted write of `target` left behind.
void removeStaleTemporaries(const std::filesystem::path& target);

}  // namespace foundation
