#include "Foundation/PropertyList.h"

#include <gtest/gtest.h>

using foundation::stringArrayFromPropertyList;

TEST(PropertyList, ReadsTheStringsOfTheRootArrayInOrder) {
  const auto strings = stringArrayFromPropertyList(
      "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<array>\n  <string>\\ud83d\\ude03</string>\n"
      "  <string/>\n  <string>a &amp; b &lt;c&gt;</string>\n</array>\n</plist>\n");
  ASSERT_TRUE(strings);
  EXPECT_EQ(*strings, (std::vector<std::string>{"\\ud83d\\ude03", "", "a & b <c>"}));
}

TEST(PropertyList, RefusesWhatIsNotAnArrayOfClosedStrings) {
  for (const char* xml : {"", "<plist><dict></dict></plist>", "<array><string>open</array>",
                          "<array><integer>1</integer></array>", "<array><string>&bogus;</string></array>",
                          "</array><array>"}) {
    EXPECT_FALSE(stringArrayFromPropertyList(xml)) << xml;
  }
}
