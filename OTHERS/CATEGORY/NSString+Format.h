#pragma once
// Localised format texts filled with ready texts, the way the translations are written: "%@",
// "%d", "%ld" and positional "%1$@" take the arguments in order, "%%" is "%". A placeholder
// without an argument reads as nothing. No state; any thread.

#include <string>
#include <vector>

std::string ov_stringWithFormat(const std::string& format, const std::vector<std::string>& args);
