#include "AppDelegate.h"

#include <cstdio>

int AppDelegate::run(const std::vector<std::string>& /*arguments*/) {
  std::puts("vuvuz: started (headless)");
  return 0;
}
