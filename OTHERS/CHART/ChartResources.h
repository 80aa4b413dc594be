#pragma once
// Where the chart engine's resource files live: $VUVUZ_RESOURCES when set (tests point it at the
// source tree), otherwise the "RESOURCES" folder beside the executable. Stateless; any thread.

#include <filesystem>
#include <optional>
#include <string>

std::filesystem::path chartResourcesDirectory();

// The whole text of a file; none when it cannot be read.
std::optional<std::string> chartReadTextFile(const std::filesystem::path& file);
