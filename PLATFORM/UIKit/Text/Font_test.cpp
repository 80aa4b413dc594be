#include "UIKit/Text/Font.h"
#include "UIKit/Text/TextLayout.h"

#include <gtest/gtest.h>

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
