#pragma once
// The desktop host: shows the application's windows in a GTK window the size of the phone
// screen, where each frame our renderer repaints only what changed in the view tree, and takes
// the mouse as a finger, the wheel as a drag (with Ctrl as a pinch) and the keyboard as the
// phone's keyboard. Our run loop sleeps in the GLib main loop on the real clock. Keys and a
// right-click menu give the device events: Ctrl+R turns the device, Ctrl+B sends the application
// to the background and back, Ctrl+L opens a link typed or pasted, Ctrl+N delivers a remote
// notification from a JSON file.
// While it lives, web views use WebKitGTK, notifications go to the desktop's notification
// service, the photo picker is a file chooser and media use the desktop's sound devices.
// Closing the window terminates the application
// and ends the run loop. One per process, made on the main thread before the application starts.

#include "Host/DesktopOptions.h"

#include <memory>
#include <string>
#include <vector>

namespace host {

class DesktopHost {
 public:
  // Opens the window; none when GTK finds no display it can use (the caller stays headless).
  static std::unique_ptr<DesktopHost> open(const DesktopOptions& options);
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // Whether the user closed the window.
  bool isClosed() const;

  struct Impl;

 private:
  explicit DesktopHost(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// What main runs first: the host when this run wants a window and one can be opened; none to run
// headless, or with `error` set when an option is malformed (the run should then end).
std::unique_ptr<DesktopHost> openDesktopHostIfWanted(const std::vector<std::string>& arguments, std::string& error);

}  // namespace host
