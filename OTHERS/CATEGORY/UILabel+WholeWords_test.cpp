// Wrapping labels that shrink until their widest Latin-script or katakana word fits, to a floor,
// and keep their font for text that breaks between letters.
#include "CATEGORY/UILabel+WholeWords.h"

#include <gtest/gtest.h>

namespace {

TEST(WholeWords, TheWidestLatinWordFitsAndOtherScriptsKeepTheirFont) {
  const ui::Font base = ui::Font::systemFont(12);
  const struct {
    const char* text;
    double width;
    bool shrinks;
  } cases[] = {
      {"Kontobewegungen", 70, true},
      {"Freunde einladen", 70, false},  // each word fits; the line breaks between them
      {"Hilfe-Center", 45, false},      // a line may break after the hyphen
      {"Đóng cửa trước", 20, true},
      {"ศูนย์ช่วยเหลือ", 30, false},
      {"ヘルプセンター", 70, true},  // a katakana loanword is one word
      {"友達を招待", 30, false},
      {"", 10, false},
  };
  for (const auto& c : cases) {
    ui::Label label;
    label.setText(c.text);
    ov_fitWholeWords(label, base, c.width, 0.5);
    EXPECT_EQ(label.font().pointSize < base.pointSize, c.shrinks) << c.text;
    EXPECT_LE(ov_widestWord(c.text, label.font()), c.width) << c.text;
  }
}

TEST(WholeWords, AWordTooLongForTheFloorStopsThereAndAShortTextReturnsToTheBaseFont) {
  const ui::Font base = ui::Font::systemFont(12);
  ui::Label label;
  label.setText("Kontobewegungen");
  ov_fitWholeWords(label, base, 10, 0.7);
  EXPECT_DOUBLE_EQ(label.font().pointSize, 12 * 0.7 * 0.999);
  label.setText("Konto");
  ov_fitWholeWords(label, base, 60, 0.7);
  EXPECT_EQ(label.font(), base) << "a reused label";
}

}  // namespace
