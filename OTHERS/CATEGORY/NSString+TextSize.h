#pragma once
// Line-count helpers for text measuring. No state; any thread.

#include <cstdint>
#include <string>

// A text of n-1 carriage returns, which lays out as n lines; empty for 0 or 1.
std::string stringWithNumerOfLine(std::uint64_t lines);
