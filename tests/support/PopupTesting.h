#pragma once
// Test support for popups: the presenting fixture with the popup list emptied on both sides.
// Main thread only.

#include "support/ListedPopups.h"
#include "support/PresentingTest.h"

namespace testsupport {

class PopupTest : public PresentingTest {
 protected:
  PopupTest() { clearListedPopups(); }
  ~PopupTest() override { clearListedPopups(); }
};

}  // namespace testsupport
