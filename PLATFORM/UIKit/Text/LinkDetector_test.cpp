#include "UIKit/Text/LinkDetector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

TEST(LinkDetector, FindsHttpAndHttpsAddresses) {
  struct Case {
    std::string text;
    std::vector<std::string> urls;
  } cases[] = {
      {"see https://example.com/a?b=1 now", {"https://example.com/a?b=1"}},
      {"HTTP://EXAMPLE.COM", {"HTTP://EXAMPLE.COM"}},
      {"two: http://a.io, and https://b.io/x.", {"http://a.io", "https://b.io/x"}},
      {"(http://a.io/page)", {"http://a.io/page"}},
      {"\xE7\x82\xB9\xE5\x87\xBB" "https://a.io/\xE4\xB8\xAD", {"https://a.io/"}},  // CJK around it
      {"<a href=\"https://a.io\">", {"https://a.io"}},
      {"ftp://a.io and mailto:x@y.z", {}},
      {"https:// alone", {}},
      {"xhttp://glued.io", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> got;
    for (const auto& link : detectLinks(c.text)) {
      EXPECT_EQ(c.text.substr(link.range.location, link.range.length), link.url) << c.text;
      got.push_back(link.url);
    }
    EXPECT_EQ(got, c.urls) << c.text;
  }
}

}  // namespace
}  // namespace ui
