#include "CHART/ChartResources.h"

#include "Foundation/Bundle.h"

std::filesystem::path chartResourcesDirectory() { return foundation::Bundle::resourcesDirectory(); }

std::optional<std::string> chartReadTextFile(const std::filesystem::path& file) { return foundation::Bundle::readFile(file); }
