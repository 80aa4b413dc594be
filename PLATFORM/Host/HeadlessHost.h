#pragma once
// The headless host: runs the application without a display. It launches the Application,
// makes its key Window at the main screen's size, runs the main loop on the real clock or on a
// manual one it installs (time then moves only through wait), injects touches through the
// window's dispatcher, types into the first responder and renders the key window to a PNG.
// One at a time per process, created and used on the main thread.

#include "Host/HostScript.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Gestures/TouchInjector.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {
class Clock;
class ManualClock;
}  // namespace foundation

namespace ui {
class Application;
class ViewController;
class Window;
}  // namespace ui

namespace host {

enum class HostClock { Real, Manual };

class HeadlessHost : public ScriptTarget {
 public:
  struct Options {
    HostClock clock = HostClock::Manual;
    // The main screen for the host's life; the default phone when empty.
    std::optional<ui::Screen::Metrics> screen{};
  };

  explicit HeadlessHost(Options options);
  HeadlessHost() : HeadlessHost(Options{}) {}
  // Takes the window off screen, drops what the loop still holds and puts the clock back.
  ~HeadlessHost() override;
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  // Application and window ----------------------------------------------------------------------
  ui::Application& application();
  const std::shared_ptr<ui::Window>& window() const { return window_; }
  ui::Window& scriptWindow() override { return *window_; }
  // Puts `root` in the key window and runs what its appearance left on the main queue.
  void show(std::shared_ptr<ui::ViewController> root);

  // Time ----------------------------------------------------------------------------------------
  HostClock clockKind() const { return kind_; }
  // Lets `seconds` pass: advances the manual clock (running what falls due on the way), or runs
  // the loop for that long on the real clock.
  void wait(double seconds) override;
  // Runs what the main queue holds now.
  void settle() override;

  // Input ---------------------------------------------------------------------------------------
  // Taps, long presses, pans, swipes and pinches at a point or on a view, timed by wait().
  ui::TouchInjector& touches() override { return *touches_; }
  // Types `text` one character at a time, as keys, into the first responder (so edit filters
  // see each key). False when no view takes text input now.
  bool typeText(std::string_view text);

  // Looking ---------------------------------------------------------------------------------------
  // The first visible view, front to back, whose accessibility identifier, accessibility label,
  // label text or button title is `name`; empty when none shows.
  ui::ViewPtr findView(std::string_view name) const;
  // Lays the window out and writes it to `path`; false when the file cannot be written.
  bool renderToPng(const std::string& path, double scale = 2);

 private:
  HostClock kind_;
  std::shared_ptr<foundation::ManualClock> manual_;
  std::shared_ptr<foundation::Clock> previousClock_;
  bool screenChanged_ = false;
  std::shared_ptr<ui::Window> window_;
  std::unique_ptr<ui::TouchInjector> touches_;
};

// The view in `root`'s tree that findView describes.
ui::ViewPtr findVisibleView(ui::View& root, std::string_view name);
// What typeText does, for any window.
bool typeIntoFirstResponder(std::string_view text);

}  // namespace host
