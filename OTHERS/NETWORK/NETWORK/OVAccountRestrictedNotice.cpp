#include "NETWORK/NETWORK/OVAccountRestrictedNotice.h"

namespace {

std::function<void()>& shown() {
  static std::function<void()> show;
  return show;
}

}  // namespace

void OVAccountRestrictedNotice::registerShow(std::function<void()> show) { shown() = std::move(show); }

void OVAccountRestrictedNotice::show() {
  if (shown()) shown()();
}
