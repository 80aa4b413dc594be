#include "APP/AppOptions.h"

#include "Host/DesktopOptions.h"

namespace {

enum class Takes { Nothing, Value };

struct Flag {
  const char* name;
  Takes takes;
  const char* value;
  const char* meaning;
};

constexpr Flag kFlags[] = {
    {"--help", Takes::Nothing, "", "print these flags and exit"},
    {"--headless", Takes::Nothing, "", "run without a window even where a display exists"},
    {"--screen", Takes::Value, "WIDTHxHEIGHT", "the phone screen of the window in points (default 375x812)"},
    {"--data-root", Takes::Value, "PATH",
     "the data folder (default $VUVUZ_DATA_ROOT, else $XDG_DATA_HOME/vuvuz, else ~/.local/share/vuvuz)"},
    {"--screenshots", Takes::Value, "DIR",
     "run headless, write a PNG of the launch advertisement (when one shows) and of each tab into DIR, "
     "then the script's shots, and exit"},
    {"--script", Takes::Value, "FILE", "after the tab pictures, play the steps of FILE (shots into DIR, "
                                       "default ./screenshots), and exit"},
};

const Flag* flagNamed(const std::string& name) {
  for (const Flag& flag : kFlags)
    if (name == flag.name) return &flag;
  return nullptr;
}

}  // namespace

std::vector<std::string> separateFlagValues(const std::vector<std::string>& arguments) {
  std::vector<std::string> separated;
  for (const std::string& argument : arguments) {
    const auto equals = argument.find('=');
    const Flag* flag = equals == std::string::npos ? nullptr : flagNamed(argument.substr(0, equals));
    if (!flag || flag->takes != Takes::Value) {
      separated.push_back(argument);
      continue;
    }
    separated.push_back(argument.substr(0, equals));
    separated.push_back(argument.substr(equals + 1));
  }
  return separated;
}

AppOptionsResult parseAppOptions(const std::vector<std::string>& given) {
  const std::vector<std::string> arguments = separateFlagValues(given);
  AppOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    const Flag* flag = name == "-h" ? flagNamed("--help") : flagNamed(name);
    if (!flag) return {std::nullopt, "unknown flag \"" + name + "\""};
    std::string value;
    if (flag->takes == Takes::Value) {
      // A flag right after is a forgotten value, not the value.
      if (i + 1 >= arguments.size() || arguments[i + 1].empty() || flagNamed(arguments[i + 1]))
        return {std::nullopt, name + " needs " + flag->value};
      value = arguments[++i];
    }
    const std::string_view which = flag->name;
    if (which == "--help") options.help = true;
    else if (which == "--headless") options.headless = true;
    else if (which == "--screen") {
      if (!host::parseScreenSize(value))
        return {std::nullopt, "--screen takes WIDTHxHEIGHT in points, each from 200 to 2000, not \"" + value + "\""};
      options.screen = value;
    } else if (which == "--data-root") options.dataRoot = value;
    else if (which == "--screenshots") options.screenshots = value;
    else if (which == "--script") options.script = value;
  }
  return {options, ""};
}

std::string appUsage() {
  std::string text = "usage: vuvuz [FLAG]...\n";
  for (const Flag& flag : kFlags) {
    std::string head = std::string("  ") + flag.name + (flag.takes == Takes::Value ? std::string(" ") + flag.value : "");
    if (head.size() < 28) head.resize(28, ' ');
    else head += "\n" + std::string(28, ' ');
    text += head + flag.meaning + "\n";
  }
  text +=
      "With a display and neither --headless nor --screenshots the application opens its window and runs until it\n"
      "is closed. Headless, it writes its pictures and exits when --screenshots or --script is given; otherwise it\n"
      "runs until it is interrupted.\n";
  return text;
}
