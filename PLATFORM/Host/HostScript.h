#pragma once
// A script of steps, one per line, so that a screen can be looked at as a person would use it:
//   tap 120 300               a tap at a point of the window
//   tap "Buy"                 a tap on the visible view with that accessibility identifier, label,
//                             text or title
//                             (looked for again for up to 5 s while it has not appeared)
//   long-press 120 300        a finger held still (also on a view: long-press "Buy")
//   swipe 300 400 60 400      a quick flick from the first point to the second
//   drag 300 400 60 400       a finger moved there and held still before it lifts: no fling, so
//                             the content moves by exactly that much however busy the machine is
//   type "1.25"               keys typed into the first responder
//   back                      the navigation bar's back button, or closing the presented screen
//   wait 0.5                  time passing (seconds, from 0 to 60); it ends early once the
//                             application is idle (nothing in flight, due or animating)
//   wait 3 real               the whole time, for what changes on its own (a countdown)
//   shot quotes.png           the key window as a PNG in the output folder (and audited, when
//                             VUVUZ_SCREEN_AUDIT names a findings file: ShotAudit.h)
// A caller may add steps of its own (the application adds log-in, links and tabs). Blank lines
// and lines starting with # are skipped. Parsing and running report the line of the first bad
// step and stop there. Main thread only.

#include "UIKit/Drawing/Geometry.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class TouchInjector;
class Window;
}  // namespace ui

namespace host {

struct ScriptStep {
  enum class Kind { TapPoint, TapView, LongPressPoint, LongPressView, Swipe, Drag, Type, Back, Wait, Shot, Extra };
  Kind kind;
  int line = 0;
  ui::Point point;
  ui::Point to;                    // where a swipe ends
  std::string text;                // the view's name, the typed text, the shot's file name, an extra verb
  std::vector<std::string> words;  // an extra step's words after its verb
  double seconds = 0;
  bool realTime = false;  // a wait that runs its whole time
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

// A step a caller adds: its verb, and why the words after it do not fit (none when they do).
struct ExtraScriptStep {
  std::string verb;
  std::function<std::optional<std::string>(const std::vector<std::string>& words)> check;
};

ParsedScript parseHostScript(std::string_view script, const std::vector<ExtraScriptStep>& extraSteps = {});

// A shot's name: a plain file name ending in ".png", so a script never writes outside its folder.
bool isPlainShotName(std::string_view name);

// What a script acts on: a window, a finger on it and the time that passes there. The headless
// host is one; the application's own headless run is another. Main thread only.
class ScriptTarget {
 public:
  virtual ~ScriptTarget() = default;
  virtual ui::Window& scriptWindow() = 0;
  virtual ui::TouchInjector& touches() = 0;
  virtual void wait(double seconds) = 0;
  // Waits at most `seconds`, less once nothing is left to happen; targets that cannot tell wait it all.
  virtual void waitUntilIdle(double seconds) { wait(seconds); }
  // Runs what the main queue holds now.
  virtual void settle() = 0;
};

// Runs steps on a target; shots go to `outputFolder` (created when missing) under their own
// names. Extra steps go to `runExtra`, which answers why one failed (none when it ran).
class ScriptRunner {
 public:
  using ExtraRunner = std::function<std::optional<std::string>(const ScriptStep& step)>;
  ScriptRunner(ScriptTarget& target, std::filesystem::path outputFolder, ExtraRunner runExtra = {});
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Nothing when every step ran, or when `stopWhen` asked to end before one (`stopped()`).
  std::optional<ScriptError> run(const std::vector<ScriptStep>& steps);
  // Asked before and after each step and while a step looks for its view: true ends the run there
  // (a termination signal came). The target's waits end on their own (the run loop is ending).
  void setStopWhen(std::function<bool()> stopWhen) { stopWhen_ = std::move(stopWhen); }
  bool stopped() const { return stopped_; }
  // The PNG files written so far.
  const std::vector<std::filesystem::path>& shots() const { return shots_; }

 private:
  std::optional<std::string> runStep(const ScriptStep& step);
  bool stopRequested() const { return stopWhen_ && stopWhen_(); }

  ScriptTarget& target_;
  std::filesystem::path folder_;
  ExtraRunner runExtra_;
  std::vector<std::filesystem::path> shots_;
  std::function<bool()> stopWhen_;
  bool stopped_ = false;
  std::filesystem::path auditFile_;
};

}  // namespace host
