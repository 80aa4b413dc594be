// What a banner shows of a peer's or a server's text: plain, one banner's worth, and escaped for a
// service that reads markup.
#include "Notifications/NotificationText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace notifications;

const std::string kEllipsis = "\xE2\x80\xA6";

std::size_t characters(const std::string& text) {
  std::size_t n = 0;
  for (const unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

TEST(NotificationText, TitleAndBodyAreCutToABannersWorthWithAMark) {
  const std::string hugeTitle(100 * 1024, 't');
  const std::string hugeBody(900 * 1024, 'b');
  EXPECT_EQ(shownTitle(hugeTitle), std::string(kTitleCharacters, 't') + kEllipsis);
  EXPECT_EQ(shownBody(hugeBody), std::string(kBodyCharacters, 'b') + kEllipsis);
  // Exactly at the cap: nothing cut.
  EXPECT_EQ(shownTitle(std::string(kTitleCharacters, 't')), std::string(kTitleCharacters, 't'));
  // Characters are counted, not bytes, and never split.
  std::string thai;
  for (std::size_t i = 0; i < kTitleCharacters + 5; ++i) thai += "\xE0\xB8\x81";  // U+0E01
  const std::string cut = shownTitle(thai);
  EXPECT_EQ(characters(cut), kTitleCharacters + 1);
  EXPECT_TRUE(cut.ends_with("\xE0\xB8\x81" + kEllipsis));
}

TEST(NotificationText, ControlCharactersNeverReachTheBanner) {
  struct Case {
    const char* what;
    std::string text;
    std::string title;
    std::string body;
  } cases[] = {
      {"line breaks", "Gold\nat\r\n2040", "Gold at  2040", "Gold\nat \n2040"},
      {"a tab", "a\tb", "a b", "a b"},
      {"escape and bell", "a\x1B[31mb\x07", "a[31mb", "a[31mb"},
      {"DEL", "a\x7F" "b", "ab", "ab"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shownTitle(c.text), c.title) << c.what;
    EXPECT_EQ(shownBody(c.text), c.body) << c.what;
  }
}

TEST(NotificationText, MarkupIsEscapedToShowAsTyped) {
  EXPECT_EQ(markupEscaped(R"(<a href="https://x.invalid">win</a> <img src='y'/> & more)"),
            "&lt;a href=&quot;https://x.invalid&quot;&gt;win&lt;/a&gt; &lt;img src=&apos;y&apos;/&gt; &amp; more");
  EXPECT_EQ(markupEscaped("plain words"), "plain words");
}

}  // namespace
