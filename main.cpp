#include "AppDelegate.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
  auto delegate = AppDelegate::create();
  return delegate->run(std::vector<std::string>(argv + 1, argv + argc));
}
