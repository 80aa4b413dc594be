#include "APP/AppDelegate.h"
#include "APP/AppOptions.h"
#include "APP/HeadlessPageLoader.h"
#include "Foundation/Folders.h"
#include "Foundation/HeapSettings.h"
#include "Host/DesktopOptions.h"
#include "Media/GstStart.h"

#ifdef VUVUZ_HAVE_DESKTOP
#include "Host/Desktop/DesktopHost.h"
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
#ifdef VUVUZ_HAVE_DESKTOP
  const bool window = host::wantsDesktopWindow(arguments, foundation::processEnvironment());
#else
  const bool window = false;  // a window is the desktop program's (Host/ProgramChoice.h)
#endif
  // Still one thread: GStreamer, started later by the first media on any thread, finds its plugin
  // set in the environment. A window's web engine starts processes that play pages' media with
  // every installed plugin and inherit the environment, so a run in a window leaves it alone.
  if (!window) media::gst::chooseUsedPlugins();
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
