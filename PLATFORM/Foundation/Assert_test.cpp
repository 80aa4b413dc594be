#include "Foundation/Assert.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

TEST(Assert, ThrowsLogicErrorWithItsMessageOnlyWhenConditionFails) {
  EXPECT_NO_THROW(OV_ASSERT(1 + 1 == 2, "never"));
  try {
    OV_ASSERT(false, "url can not be nil");
    FAIL() << "expected a throw";
  } catch (const std::logic_error& e) {
    EXPECT_EQ(std::string(e.what()), "url can not be nil");
  }
}
