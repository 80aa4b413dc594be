#pragma once
// Keeps one running application per data folder: a record lock on a small file in the folder,
// held until the process ends (a crash or a kill lets it go too, the kernel drops it). A second
// process asking for the same folder is told who holds it. Taken once at start, main thread.

#include <filesystem>
#include <optional>
#include <string>

namespace foundation {

// Locks `folder` for this process; nullopt when it now holds the lock (again, if it held it
// already), else why not, in words fit for the command line.
std::optional<std::string> lockDataRoot(const std::filesystem::path& folder);

}  // namespace foundation
