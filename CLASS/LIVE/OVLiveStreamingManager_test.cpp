// The live-stream manager's tables and line rendering, and the room chat message's roles: which
// content becomes a picture, the tag look by kind, and the 10 cases of level and master flag.
#include "LIVE/OVLiveStreamingManager.h"

#include "CATEGORY/NSString+NonLossyASCII.h"
#include "LIVE/ML/OVIMModel.h"
#include "NETWORK/OVModelClass.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <gtest/gtest.h>

namespace {

class LiveStreamingManager : public ::testing::Test {
 protected:
  LiveStreamingManager() {
    OVSetLocalizedStringsStandIn({{"Living_Host", "Host"},
                                  {"Living_Live_Straeming", "Live"},
                                  {"Living_Boradcast", "Soon"},
                                  {"Living_Playback", "Replay"}});
  }
  ~LiveStreamingManager() override { OVSetLocalizedStringsStandIn({}); }
  OVLiveStreamingManager& manager = OVLiveStreamingManager::sharedManager();
};

TEST_F(LiveStreamingManager, TheTwentySevenExpressionsPairCodesWithPictures) {
  ASSERT_EQ(manager.customExpression1Codes().size(), 27u);
  ASSERT_EQ(manager.customExpression1ImageNames().size(), 27u);
  EXPECT_EQ(manager.customExpression1Codes().front(), "[emo&0;]");
  EXPECT_EQ(manager.customExpression1Codes().back(), "[emo&26;]");
  EXPECT_EQ(manager.expressionImageName("[emo&12;]"), "icon_expression_custom_12");
  for (const char* text : {"[emo&27;]", "[emo&01;]", " [emo&3;]", "a[emo&3;]", "[emo&3;] ", "", "[emo&-1;]"}) {
    EXPECT_FALSE(manager.isCustomExpression(text)) << text;
    EXPECT_EQ(manager.expressionImageName(text), std::nullopt) << text;
  }
}

TEST_F(LiveStreamingManager, TheShippedEmojiListIsReadAsStored) {
  ASSERT_TRUE(manager.emojis());
  ASSERT_FALSE(manager.emojis()->empty());
  EXPECT_EQ(manager.emojis()->front().rfind("\\u", 0), 0u) << "entries keep their non-lossy form";
  // What the panels insert: each entry one decoded character, surrogate pairs joined.
  EXPECT_EQ(mx_stringFromNonLossyASCII(manager.emojis()->front()), "\xF0\x9F\x98\x80");
  for (const auto& entry : *manager.emojis()) EXPECT_TRUE(mx_stringFromNonLossyASCII(entry)) << entry;
  EXPECT_EQ(OVLiveStreamingManager::emojisFromFile(std::nullopt), std::nullopt);
  EXPECT_EQ(OVLiveStreamingManager::emojisFromFile("/nonexistent/Emoji.plist"), std::nullopt);
}

TEST_F(LiveStreamingManager, AContentThatIsOneCodeShowsAPictureAfterASpace) {
  for (const char* code : {"[emo&0;]", "[emo&26;]"}) {
    ui::Label label;
    OVLiveStreamingManager::handleChatCellTextWithCellLabel(label, 42, code);
    ASSERT_TRUE(label.attributedText());
    const auto& text = *label.attributedText();
    EXPECT_EQ(text.string(), std::string(" ") + std::string(ui::AttributedString::kAttachmentCharacter)) << code;
    auto attachment = text.attributesAt(1).attachment;
    ASSERT_TRUE(attachment) << code;
    EXPECT_EQ(attachment->bounds, (ui::Rect{0, 0, 15, 15}));
    auto style = text.attributesAt(0).paragraphStyle;
    ASSERT_TRUE(style);
    EXPECT_EQ(style->lineSpacing, 3);
    EXPECT_EQ(style->firstLineHeadIndent, 42);
  }
  for (const char* plain : {"[emo&27;]", "[emo&01;]", " [emo&3;]", "a[emo&3;]", "gold breaks out"}) {
    ui::Label label;
    OVLiveStreamingManager::handleChatCellTextWithCellLabel(label, 30, plain);
    ASSERT_TRUE(label.attributedText());
    EXPECT_EQ(label.attributedText()->string(), plain);
    EXPECT_FALSE(label.attributedText()->hasAttachments()) << plain;
    EXPECT_EQ(label.attributedText()->attributesAt(0).paragraphStyle->firstLineHeadIndent, 30);
  }
}

TEST_F(LiveStreamingManager, TagLookByKind) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  struct Case {
    std::uint64_t kind;
    std::optional<std::string> text;
    ui::Size size;
    bool image;
  } cases[] = {{0, "Live", {60, 18}, true}, {1, "Soon", {42, 18}, false}, {2, "Replay", {42, 18}, false},
               {3, std::nullopt, {42, 18}, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(OVLiveStreamingManager::livingTagTextForType(c.kind), c.text) << c.kind;
    EXPECT_EQ(OVLiveStreamingManager::livingTagSizeForType(c.kind), c.size) << c.kind;
    EXPECT_EQ(OVLiveStreamingManager::livingTagBackgourdColorForType(c.kind), theme.mainColor);
    EXPECT_EQ(OVLiveStreamingManager::livingTagTextColorForType(c.kind), theme.titleColor_new);
    if (!c.image) {
      EXPECT_EQ(OVLiveStreamingManager::livingTagImageForType(c.kind), nullptr) << c.kind;
    }
  }
}

enum class Line { Tag, TagAndMaster, Normal };

Line lineOf(const OVIMModel& m) {
  if (m.isHostOrVip() || m.isMaster()) return Line::Tag;
  if (m.isVipAndMaster()) return Line::TagAndMaster;
  return Line::Normal;
}

TEST_F(LiveStreamingManager, LevelAndMasterFlagPickLineBadgeAndName) {
  struct Case {
    const char* level;
    bool master;
    Line line;
    std::optional<std::string> badge;
    const char* name;
  } cases[] = {
      {"999", true, Line::Tag, "icon_living_hoster", "Host"},
      {"999", false, Line::Tag, "icon_living_hoster", "Host"},
      {"", false, Line::Tag, "icon_living_vip", "Ann"},
      {"0", false, Line::Tag, "icon_living_vip", "Ann"},
      {"3", false, Line::Tag, "icon_living_vip_3", "Ann"},
      {"7", false, Line::Tag, std::nullopt, "Ann"},
      {"-1", true, Line::Tag, "icon_genius_status_highlighted", "Ann"},
      {"3", true, Line::TagAndMaster, "icon_living_vip_3", "Ann"},
      {"7", true, Line::TagAndMaster, std::nullopt, "Ann"},
      {"0", true, Line::Normal, std::nullopt, "Ann"},
      {"", true, Line::Normal, std::nullopt, "Ann"},
      {"-2", false, Line::Normal, std::nullopt, "Ann"},
      {"-2", true, Line::Normal, std::nullopt, "Ann"},
      // The platform's integer reading: leading blanks skipped, trailing text ignored.
      {" 3", false, Line::Tag, "icon_living_vip_ 3", "Ann"},
      {"2x", false, Line::Tag, "icon_living_vip_2x", "Ann"},
      {"vip", true, Line::Normal, std::nullopt, "Ann"},
  };
  for (const auto& c : cases) {
    OVIMModel m;
    m.level = c.level;
    m.masterFlag = c.master;
    m.nickname = "Ann";
    EXPECT_EQ(lineOf(m), c.line) << "level '" << c.level << "' master " << c.master;
    // The normal line shows no badge, whatever the level names.
    const auto shown = c.line == Line::Normal ? std::nullopt : m.levelImageName();
    EXPECT_EQ(shown, c.badge) << "level '" << c.level << "' master " << c.master;
    EXPECT_EQ(m.displayNickname(), c.name) << "level '" << c.level << "'";
  }
  OVIMModel blank;
  blank.level = " 999";
  EXPECT_FALSE(blank.isHost()) << "only the exact text is the host";
  EXPECT_EQ(blank.levelValue(), 999);
}

TEST_F(LiveStreamingManager, StoredRoleKeysOfTheAnswerAreIgnored) {
  auto mapped = OVModelClass::of<OVIMModel>().map(boost::json::parse(
      R"({"content":"hi","level":"-2","masterFlag":false,"nickname":"Ann","isHost":true,"isHostOrVip":true})"));
  auto m = OVModelClass::modelOf<OVIMModel>(mapped);
  ASSERT_TRUE(m);
  EXPECT_FALSE(m->isHost());
  EXPECT_FALSE(m->isHostOrVip());
  EXPECT_EQ(m->content, "hi");
}

}  // namespace
