// What a user starts: becomes the window's program or the headless one (Host/ProgramChoice.h)
// before either's libraries are loaded.
#include "Host/ProgramChoice.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
  std::error_code failed;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (failed) {
    std::cerr << "vuvuz: cannot find this program's folder: " << failed.message() << "\n";
    return 2;
  }
  auto environment = [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  };
  const auto program = host::programForRun(self.parent_path(), {argv + 1, argv + argc}, environment);
  ::execv(program.c_str(), argv);
  std::cerr << "vuvuz: cannot start " << program.string() << ": " << std::strerror(errno) << "\n";
  return 2;
}
