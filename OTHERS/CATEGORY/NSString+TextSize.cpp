#include "CATEGORY/NSString+TextSize.h"

std::string stringWithNumerOfLine(std::uint64_t lines) { return lines <= 1 ? std::string() : std::string(lines - 1, '\r'); }
