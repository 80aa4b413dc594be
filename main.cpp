#include "AppDelegate.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
  AppDelegate delegate;
  return delegate.run(std::vector<std::string>(argv + 1, argv + argc));
}
