#include "AppDelegate.h"

#ifdef VUVUZ_HAVE_DESKTOP
#include "Host/Desktop/DesktopHost.h"
#endif

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
#ifdef VUVUZ_HAVE_DESKTOP
  // With a display the application shows in a window; it runs the same either way.
  std::string problem;
  auto desktop = host::openDesktopHostIfWanted(arguments, problem);
  if (!problem.empty()) {
    std::cerr << "vuvuz: " << problem << "\n";
    return 2;
  }
#endif
  auto delegate = AppDelegate::create();
  return delegate->run(arguments);
}
