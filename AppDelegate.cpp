#include "AppDelegate.h"

#include <filesystem>
#include <optional>

#include "Foundation/Folders.h"
#include "Foundation/Log.h"
#include "Foundation/RunLoop.h"

namespace {

// "--data-root PATH" picks the folder that holds everything the application stores.
std::optional<std::filesystem::path> dataRootArgument(const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
    if (arguments[i] == "--data-root") return std::filesystem::path(arguments[i + 1]);
  return std::nullopt;
}

}  // namespace

int AppDelegate::run(const std::vector<std::string>& arguments) {
  foundation::setupLogging();
  foundation::Folders::setDataRoot(
      foundation::Folders::chooseDataRoot(dataRootArgument(arguments), foundation::processEnvironment()));
  foundation::log::info("vuvuz started (headless), data root {}", foundation::Folders::dataRoot().string());
  foundation::RunLoop::main().runPending();
  return 0;
}
