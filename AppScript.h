#pragma once
// The steps a headless run of the application can be driven by, one per line:
//   login 13800000001 PASSWORD   log in as that user of the back end
//   open vuvuz://orv/app/main    open a route as a link from outside would
//   tab 4                        select a tab (0 Home ... 4 Me)
//   wait 1.5                     let time pass (seconds, at most 60)
//   shot me-logged-in.png        the window as a PNG in the output folder
// Blank lines and lines starting with # are skipped. Parsing reports the first bad line.
// Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AppScriptStep {
  enum class Kind { Login, Open, Tab, Wait, Shot };
  Kind kind;
  int line = 0;
  std::vector<std::string> words;  // the step's arguments
  double seconds = 0;
  int tab = 0;
};

struct AppScript {
  std::vector<AppScriptStep> steps;
  std::optional<std::string> error;  // "line N: ..." of the first bad step; no steps then
};

AppScript parseAppScript(std::string_view text);
