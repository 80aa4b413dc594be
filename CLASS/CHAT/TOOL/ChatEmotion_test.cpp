// The emoji catalogue, expression rendering and the text helpers of the chat.
#include "CHAT/TOOL/NSString+Emoji.h"
#include "CHAT/TOOL/NSString+emotion.h"
#include "CHAT/TOOL/OVApplicationFaceManager.h"

#include "Foundation/Calendar.h"
#include "UIKit/Drawing/Snapshot.h"
#include "UIKit/Text/TextLayout.h"
#include "UIKit/Views/Label.h"
#include "support/ColouredPixels.h"
#include "support/RenderPath.h"
#include "support/ManualClock.h"
#include "support/ScopedDefaultTimeZone.h"
#include "support/ScopedDeviceCalendar.h"
#include "support/UtcDate.h"

#include <gtest/gtest.h>

namespace {

struct RenderedPart {
  std::string text;
  bool image = false;
};

std::vector<RenderedPart> partsOf(const ui::AttributedString& rendered) {
  std::vector<RenderedPart> parts;
  for (const auto& run : rendered.runs()) {
    const std::string text = rendered.string().substr(run.range.location, run.range.length);
    if (run.attributes.attachment) parts.push_back({"", true});
    else if (!parts.empty() && !parts.back().image) parts.back().text += text;
    else parts.push_back({text, false});
  }
  return parts;
}

std::string describe(const std::vector<RenderedPart>& parts) {
  std::string out;
  for (const auto& p : parts) out += p.image ? std::string("<img>") : "\"" + p.text + "\"";
  return out;
}

ui::ImagePtr drawnText(const ui::AttributedString& text, double width) {
  auto label = std::make_shared<ui::Label>(ui::Rect{0, 0, width, 30});
  label->setBackgroundColor(ui::Color::white(1));
  label->setAttributedText(text);
  return ui::snapshot(*label, 2.0);
}

}  // namespace

TEST(OVApplicationFaceManager, CatalogueHoldsTheEmojiListAndTwentySevenExpressionsInOrder) {
  const auto& custom = OVApplicationFaceManager::customEmotion();
  ASSERT_EQ(custom.size(), 27u);
  EXPECT_EQ(custom.front().face_id, "[emo&0;]");
  EXPECT_EQ(custom.front().face_name, "icon_expression_custom_0");
  EXPECT_EQ(custom.back().face_id, "[emo&26;]");
  EXPECT_EQ(custom.back().face_name, "icon_expression_custom_26");
  const auto& emoji = OVApplicationFaceManager::emojiEmotion();
  ASSERT_FALSE(emoji.empty());
  for (const auto& e : emoji) {
    EXPECT_TRUE(e.face_name.empty());
    EXPECT_TRUE(emojiDecode(e.code)) << e.code;  // every shipped entry decodes
  }
  EXPECT_TRUE(OVApplicationFaceManager::gifEmotion().empty());
}

TEST(OVApplicationEmotion, EqualByImageNameElseByEscapedForm) {
  OVApplicationEmotion a, b;
  EXPECT_FALSE(a.isEqual(b));  // absent values match nothing
  a.face_name = b.face_name = "icon_expression_custom_1";
  EXPECT_TRUE(a.isEqual(b));
  OVApplicationEmotion c, d;
  c.code = d.code = "\\ud83d\\ude00";
  EXPECT_TRUE(c.isEqual(d));
  d.code = "\\ud83d\\ude01";
  EXPECT_FALSE(c.isEqual(d));
}

TEST(OVApplicationFaceManager, RendersKnownExpressionCodesAsSpacedInlineImages) {
  const struct {
    const char* text;
    const char* parts;
  } cases[] = {
      {"ab[emo&3;]cd", "\"ab \"<img>\" cd\""},
      {"[emo&3;][emo&3;]", "\" \"<img>\"  \"<img>\" \""},
      {"[EMO&3;]", "\"[EMO&3;]\""},  // matched in any case, but the lookup is exact
      {"[emo&27;]", "\"[emo&27;]\""},
      {"[emo&03;]", "\"[emo&03;]\""},
      {"[emo& 3;] [emo&x;] [emo&3]", "\"[emo& 3;] [emo&x;] [emo&3]\""},
      {"[[emo&26;]", "\"[ \"<img>\" \""},
      {"", ""},
  };
  const ui::Font font = ui::Font::systemFont(15);
  for (const auto& c : cases) {
    const auto rendered = OVApplicationFaceManager::transferMessageString(c.text, font, 20);
    EXPECT_EQ(describe(partsOf(rendered)), c.parts) << c.text;
  }
  const auto two = OVApplicationFaceManager::transferMessageString("[emo&3;][emo&3;]", font, 20);
  EXPECT_EQ(two.string(), std::string(" ") + std::string(ui::AttributedString::kAttachmentCharacter) + "  " +
                              std::string(ui::AttributedString::kAttachmentCharacter) + " ");
}

TEST(OVApplicationFaceManager, AnInlineImageIsThreePointsSmallerThanTheLineAndLoweredThree) {
  const ui::Font font = ui::Font::systemFont(15);
  const auto rendered = OVApplicationFaceManager::transferMessageString("x[emo&5;]", font, 20);
  std::optional<ui::TextAttachment> attachment;
  for (const auto& run : rendered.runs()) {
    if (run.attributes.attachment) attachment = run.attributes.attachment;
    else if (rendered.string().substr(run.range.location, run.range.length) == "x ") {
      EXPECT_EQ(run.attributes.font, font);  // the leading space carries the font
    }
  }
  ASSERT_TRUE(attachment);
  EXPECT_EQ(attachment->bounds, (ui::Rect{0, -3, 17, 17}));
}

TEST(OVApplicationFaceManager, ALineWithExpressionsDrawsTheirPicturesInline) {
  const ui::Font font = ui::Font::systemFont(15);
  auto label = std::make_shared<ui::Label>(ui::Rect{0, 0, 300, 24});
  label->setBackgroundColor(ui::Color::white(1));
  label->setAttributedText(OVApplicationFaceManager::transferMessageString(
      "ok[emo&0;]then[emo&3;][emo&26;] [emo&27;] " + *emojiDecode("\\ud83d\\ude03"), font, font.lineHeight()));
  const auto picture = ui::snapshot(*label, 2.0);
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->writePng(renderPath("chat-expression-line.png").string()));
}

TEST(OVApplicationFaceManager, EveryPanelEmojiIsDrawnInColourWithNoMissingGlyph) {
  const auto& emoji = OVApplicationFaceManager::emojiEmotion();
  ASSERT_FALSE(emoji.empty());
  for (const auto& e : emoji) {
    const auto character = emojiDecode(e.code);
    ASSERT_TRUE(character) << e.code;
    const ui::AttributedString text(*character, {.font = ui::Font::systemFont(22)});
    const ui::TextLayout layout(text, {ui::Font::systemFont(22)}, -1);
    EXPECT_EQ(layout.unknownGlyphCount(), 0) << e.code << " is drawn as a box";
    const auto picture = drawnText(text, 40);
    ASSERT_TRUE(picture);
    // A colour face covers a good part of its square; an outline or a box is black on white.
    EXPECT_GT(testsupport::colouredPixels(*picture), 150) << e.code << " is not drawn in colour";
  }
}

TEST(OVApplicationFaceManager, TypedExpressionsShowTheirPictureAndKeepTheirCode) {
  const ui::Font font = ui::Font::systemFont(14);
  const double size = font.lineHeight() - 3;
  auto width = [&](const ui::AttributedString& text) { return ui::TextLayout::measure(text, {font}, -1).width; };
  const double plainGold = width(ui::AttributedString("Gold "));
  const struct {
    const char* text;
    int pictures;
  } cases[] = {
      {"Gold [emo&0;]", 1}, {"Gold [emo&3;][emo&26;]", 2}, {"Gold [emo&27;]", 0}, {"Gold [emo&x;]", 0},
  };
  for (const auto& c : cases) {
    const auto typed = OVApplicationFaceManager::typedExpressionString(c.text, size);
    EXPECT_EQ(typed.string(), c.text) << "the characters stay as typed";
    if (c.pictures == 0) {
      EXPECT_NEAR(width(typed), width(ui::AttributedString(c.text)), 0.5) << c.text;
    } else {
      // Only the pictures take room, never the code's characters.
      EXPECT_NEAR(width(typed), plainGold + c.pictures * size, 1) << c.text;
    }
  }
  const auto picture = drawnText(OVApplicationFaceManager::typedExpressionString("Gold [emo&0;]", size), 120);
  ASSERT_TRUE(picture);
  EXPECT_GT(testsupport::colouredPixels(*picture), 100) << "the sticker itself is drawn";
}

TEST(NSStringEmoji, DecodesEscapesAndRefusesBadOnes) {
  const struct {
    const char* escaped;
    std::optional<std::string> text;
  } cases[] = {
      {"\\ud83d\\ude03", "\xF0\x9F\x98\x83"},  // a surrogate pair is one emoji
      {"\\u263a", "\xE2\x98\xBA"},
      {"a\\\\b", "a\\b"},
      {"caf\\351", "caf\xC3\xA9"},
      {"plain", "plain"},
      {"", ""},
      {"\\ud83d", std::nullopt},          // high surrogate alone
      {"\\ude03", std::nullopt},          // low surrogate alone
      {"\\ud83d\\u0041", std::nullopt},   // high surrogate with no partner
      {"\\u26", std::nullopt},            // cut escape
      {"\\uzzzz", std::nullopt},
      {"\\q", std::nullopt},
      {"\\", std::nullopt},
      {"\\777", std::nullopt},            // above one byte
      {"\xC3\xA9", std::nullopt},         // not ASCII
  };
  for (const auto& c : cases) EXPECT_EQ(emojiDecode(c.escaped), c.text) << c.escaped;
}

TEST(NSStringEmoji, EncodingRoundTrips) {
  for (const char* text : {"\xF0\x9F\x98\x83", "a\\b", "caf\xC3\xA9", "\xE2\x98\xBA x"}) {
    const auto escaped = emojiEncode(text);
    ASSERT_TRUE(escaped);
    EXPECT_EQ(emojiDecode(*escaped), std::string(text));
  }
  EXPECT_EQ(emojiEncode("\xF0\x9F\x98\x83"), "\\ud83d\\ude03");
  EXPECT_FALSE(emojiEncode("\xFF"));
}

TEST(NSStringEmotion, CharacterOfACodePoint) {
  EXPECT_EQ(emojiWithIntCode(0x1F603), "\xF0\x9F\x98\x83");
  EXPECT_EQ(emojiWithIntCode(0x263A), "\xE2\x98\xBA");
  EXPECT_EQ(emoji("0x1f603"), "\xF0\x9F\x98\x83");
  EXPECT_EQ(emojiWithStringCode("263aZZ"), "\xE2\x98\xBA");  // reading stops at the first non-digit
  EXPECT_EQ(emojiWithIntCode(0xD83D), "");                   // a lone surrogate has no character
  EXPECT_EQ(emojiWithStringCode("ffffffffffffffffffffffff"), emojiWithStringCode("ffffffffffffffff"));
}

TEST(NSStringEmotion, NameHelpers) {
  EXPECT_EQ(originName("a_b_c"), "b_c");
  EXPECT_EQ(originName("abc"), "abc");
  EXPECT_EQ(originName("_abc"), "abc");
  EXPECT_EQ(firstStringSeparatedByString("k1.report.pdf", "."), "k1");
  EXPECT_EQ(firstStringSeparatedByString("none", "."), "none");
}

TEST(NSStringEmotion, CurrentNameIsGregorianDigitsInTheDeviceZoneWhateverTheDeviceCalendar) {
  testsupport::ScopedManualClock clock(testsupport::utcDate(2025, 2, 3, 9, 5, 7).secondsSince1970());
  testsupport::ScopedDefaultTimeZone utc("UTC");
  EXPECT_EQ(currentName(), "20250203090507");
  {
    testsupport::ScopedDeviceCalendar buddhist(foundation::CalendarIdentifier::buddhist);
    EXPECT_EQ(currentName(), "20250203090507");
  }
  testsupport::ScopedDefaultTimeZone tokyo("Asia/Tokyo");
  EXPECT_EQ(currentName(), "20250203180507");
}

TEST(NSStringEmotion, SizeWithMaxWidthWrapsLongText) {
  const ui::Font font = ui::Font::systemFont(15);
  const auto oneLine = sizeWithMaxWidth("word", 300, font);
  const auto wrapped = sizeWithMaxWidth("word word word word word word word word", 60, font);
  EXPECT_GT(oneLine.width, 0);
  EXPECT_LE(wrapped.width, 60);
  EXPECT_GT(wrapped.height, oneLine.height * 2);
}
