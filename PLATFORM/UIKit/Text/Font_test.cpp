#include "UIKit/Text/Font.h"
#include "UIKit/Text/TextLayout.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace ui;

TEST(Font, SystemFontsCoverEveryScriptTheAppShows) {
  struct Case {
    const char* script;
    const char* text;
  } cases[] = {{"Latin", "EURUSD 1.08512"}, {"Chinese", "欧元兑美元"}, {"Japanese", "ユーロ"},
               {"Korean", "유로"},           {"Thai", "ภาษาไทย"},        {"Arabic", "اليورو"},
               {"Emoji", "Gold \xF0\x9F\xA4\xA3 \xF0\x9F\x9A\x80"}};
  for (FontWeight w : {FontWeight::Regular, FontWeight::Bold}) {
    for (const auto& c : cases) {
      TextLayout layout(AttributedString(c.text), {Font::systemFont(15, w)}, -1);
      EXPECT_EQ(layout.unknownGlyphCount(), 0) << c.script;
      EXPECT_GT(layout.size().width, 0) << c.script;
    }
  }
  TextLayout digits(AttributedString("0123456789"), {Font::numberFont(15)}, -1);
  EXPECT_EQ(digits.unknownGlyphCount(), 0);
}

TEST(Font, WeightsAndSizesChangeTheMeasure) {
  AttributedString text("Margin level");
  double regular = TextLayout::measure(text, {Font::systemFont(15)}, -1).width;
  double bold = TextLayout::measure(text, {Font::systemFont(15, FontWeight::Bold)}, -1).width;
  double big = TextLayout::measure(text, {Font::systemFont(30)}, -1).width;
  EXPECT_GT(bold, regular);
  EXPECT_NEAR(big, 2 * regular, 1);
  EXPECT_NEAR(Font::systemFont(20).lineHeight(), 2 * Font::systemFont(10).lineHeight(), 0.5);
}

// Line heights are kept per font and thread: each answer kept is what a fresh ask gives.
TEST(Font, AKeptLineHeightIsTheFontsOwn) {
  Font italic = Font::systemFont(16);
  italic.italic = true;
  const std::vector<Font> fonts = {Font::systemFont(12), Font::systemFont(16), Font::systemFont(16.5),
                                   Font::systemFont(16, FontWeight::Bold), Font::numberFont(16), italic};
  for (const auto& f : fonts) f.lineHeight();
  for (std::size_t i = fonts.size(); i-- > 0;) {
    const double kept = fonts[i].lineHeight();
    double fresh = 0;
    std::thread([&] { fresh = fonts[i].lineHeight(); }).join();  // a new thread has kept nothing
    EXPECT_EQ(kept, fresh) << i;
  }
  EXPECT_LT(fonts[0].lineHeight(), fonts[1].lineHeight());
}

TEST(Font, NamedFontsOnlyWhenInstalled) {
  auto bold = Font::named("DejaVuSans-Bold", 12);
  ASSERT_TRUE(bold);
  EXPECT_EQ(bold->weight, FontWeight::Bold);
  EXPECT_EQ(bold->pointSize, 12);
  EXPECT_TRUE(Font::named("DejaVu Sans", 12));
  EXPECT_FALSE(Font::named("No-Such-Face-Regular", 12));
  EXPECT_FALSE(Font::named("", 12));
  EXPECT_FALSE(Font::registerFontFile("/nonexistent/font.ttf"));
}
