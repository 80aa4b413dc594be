#include "Foundation/PropertyList.h"

#include <gtest/gtest.h>

namespace {

TEST(PropertyList, ReadsARootArrayOfStrings) {
  const char* xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<array>
  <!-- faces -->
  <string>\ud83d\ude00</string>
  <string>a &amp; b &lt;c&gt; &#233;</string>
  <string/>
</array>
</plist>)";
  auto list = foundation::stringArrayFromPropertyList(xml);
  ASSERT_TRUE(list);
  EXPECT_EQ(*list, (std::vector<std::string>{"\\ud83d\\ude00", "a & b <c> \xC3\xA9", ""}));
  EXPECT_EQ(foundation::stringArrayFromPropertyList("<array/>"), std::vector<std::string>{});
}

TEST(PropertyList, AnythingElseIsNoList) {
  for (const char* xml : {"", "<dict><key>a</key></dict>", "<array><string>a</array>", "<array><integer>1</integer></array>",
                          "<array><string>a &bogus; b</string></array>", "<array><string>a</string>"})
    EXPECT_FALSE(foundation::stringArrayFromPropertyList(xml)) << xml;
}

}  // namespace
