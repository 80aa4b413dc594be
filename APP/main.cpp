#include "APP/AppDelegate.h"
#include "APP/AppOptions.h"
#include "APP/HeadlessPageLoader.h"
#include "Foundation/HeapSettings.h"

#ifdef VUVUZ_HAVE_DESKTOP
#include "Host/Desktop/DesktopHost.h"
#elif defined(VUVUZ_DESKTOP_PROGRAM)
#include "Host/DesktopOptions.h"
#endif

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  foundation::keepLargeBlocksOutOfTheHeap();
  foundation::shareHeapsAmongThreads();
  const std::vector<std::string> arguments = separateFlagValues({argv + 1, argv + argc});
  const auto parsed = parseAppOptions(arguments);
  if (!parsed.options) {
    std::cerr << "vuvuz: " << parsed.error << "\n" << appUsage();
    return 2;
  }
  if (parsed.options->help) {
    std::cout << appUsage();
    return 0;
  }
#if !defined(VUVUZ_HAVE_DESKTOP) && defined(VUVUZ_DESKTOP_PROGRAM)
  // A window is the desktop program's job; this one stays light for headless runs.
  if (auto problem = host::handOverToDesktopIfWanted(VUVUZ_DESKTOP_PROGRAM, argv); !problem.empty()) {
    std::cerr << "vuvuz: " << problem << "\n";
    return 2;
  }
#endif
  auto delegate = AppDelegate::create();
  // Whatever the command line names is checked before a window opens or anything runs.
  if (auto problem = delegate->prepare(*parsed.options)) {
    std::cerr << "vuvuz: " << *problem << "\n";
    return 2;
  }
  // The window's own engine fetches its pages; without one the headless engine does.
  installHeadlessPageLoader();
  bool inWindow = false;
#ifdef VUVUZ_HAVE_DESKTOP
  // With a display the application shows in a window; it runs the same either way.
  std::string problem;
  auto desktop = host::openDesktopHostIfWanted(arguments, problem);
  if (!problem.empty()) {
    std::cerr << "vuvuz: " << problem << "\n";
    return 2;
  }
  inWindow = desktop != nullptr;
#endif
  return delegate->run(inWindow);
}
