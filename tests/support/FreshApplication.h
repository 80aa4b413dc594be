#pragma once
// Test support: a fixture that gives each test a fresh, unlaunched application and leaves one
// behind, for tests that launch it (the headless host does). Main thread only.

#include "UIKit/Application/Application.h"

#include <gtest/gtest.h>

namespace testsupport {

class FreshApplicationTest : public ::testing::Test {
 protected:
  FreshApplicationTest() { ui::Application::sharedApplication().resetForTesting(); }
  ~FreshApplicationTest() override { ui::Application::sharedApplication().resetForTesting(); }
};

}  // namespace testsupport
