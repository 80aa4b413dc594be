#pragma once
// A script of steps for the headless host, one per line, so that a screen can be looked at as a
// person would use it:
//   tap 120 300          a tap at a point of the window
//   tap "Buy"            a tap on the visible view with that accessibility label, text or title
//   type "1.25"          keys typed into the first responder
//   wait 0.5             time passing (seconds)
//   shot quotes.png      the key window as a PNG in the output folder
// Blank lines and lines starting with # are skipped. Parsing and running report the line of the
// first bad step and stop there. Main thread only.

#include "UIKit/Drawing/Geometry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class HeadlessHost;

struct ScriptStep {
  enum class Kind { TapPoint, TapView, Type, Wait, Shot };
  Kind kind;
  int line = 0;
  ui::Point point;
  std::string text;  // the view's name, the typed text or the shot's file name
  double seconds = 0;
};

struct ScriptError {
  int line = 0;
  std::string message;
  std::string describe() const { return "line " + std::to_string(line) + ": " + message; }
};

struct ParsedScript {
  std::vector<ScriptStep> steps;
  std::optional<ScriptError> error;  // the steps are empty when set
};

ParsedScript parseHostScript(std::string_view script);

// A shot's name: a plain file name ending in ".png", so a script never writes outside its folder.
bool isPlainShotName(std::string_view name);

// Runs steps on a host; shots go to `outputFolder` (created when missing) under their own
// names, which must be plain file names ending in ".png".
class ScriptRunner {
 public:
  ScriptRunner(HeadlessHost& host, std::filesystem::path outputFolder);
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Nothing when every step ran.
  std::optional<ScriptError> run(const std::vector<ScriptStep>& steps);
  // The PNG files written so far.
  const std::vector<std::filesystem::path>& shots() const { return shots_; }

 private:
  std::optional<std::string> runStep(const ScriptStep& step);

  HeadlessHost& host_;
  std::filesystem::path folder_;
  std::vector<std::filesystem::path> shots_;
};

}  // namespace host
