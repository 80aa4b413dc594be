#pragma once
// The command line of the application: the flags it knows, each checked for its value, and the
// usage text printed for --help and for any flag it does not know or that lacks its value.
// Parsed once by main before anything starts; plain values, any thread.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
  bool help = false;
  bool headless = false;
  std::optional<std::string> screen;  // WIDTHxHEIGHT, already checked
  std::optional<std::filesystem::path> dataRoot;
  std::optional<std::filesystem::path> screenshots;
  std::optional<std::filesystem::path> script;
};

struct AppOptionsResult {
  std::optional<AppOptions> options;
  std::string error;  // why the command line is refused; the options are empty then
};

// "--flag=VALUE" as the two words "--flag" "VALUE", for the flags that take a value; the rest as given.
std::vector<std::string> separateFlagValues(const std::vector<std::string>& arguments);

AppOptionsResult parseAppOptions(const std::vector<std::string>& arguments);

// The flags, one a line, for --help and for a refused command line.
std::string appUsage();
