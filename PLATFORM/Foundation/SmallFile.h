#pragma once
// Reads a small regular file whole, for inputs a user names on the command line (a script):
// a device, a pipe or a file over the cap is refused before anything of it is read into memory.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace foundation {

struct SmallFileRead {
  enum class Problem { None, Unreadable, NotRegular, TooLarge };
  std::optional<std::string> text;  // set when problem is None
  Problem problem = Problem::None;
};

// The whole of `file` (symbolic links followed) when it is a regular file of at most `maxBytes`.
SmallFileRead readSmallRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace foundation
