#include "CHAT/VW/BOX/FACE/OVIMEmotionPageView.h"

#include "CATEGORY/NSString+Format.h"
#include "CHAT/TOOL/OVApplicationFaceManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <gtest/gtest.h>

#include <set>

namespace {

OVApplicationEmotion sticker(const std::string& id) {
  OVApplicationEmotion e;
  e.face_id = id;
  e.face_name = "icon_expression_custom_0";
  return e;
}

std::string numbered(const char* n) { return ov_stringWithFormat(OVLocalizedString("Chat_Sticker_Name"), {n}); }

TEST(EmotionPanelNames, AStickerIsNamedByItsPlaceInTheSetAndAnOddCodeByTheSetAlone) {
  struct Case {
    const char* id;
    std::string name;
  } cases[] = {
      {"[emo&0;]", numbered("1")},
      {"[emo&26;]", numbered("27")},
      {"[emo&;]", OVLocalizedString("Chat_Stickers")},
      {"[emo&x3;]", OVLocalizedString("Chat_Stickers")},
      {"[emo&99999999999;]", OVLocalizedString("Chat_Stickers")},  // no overflow
      {"", OVLocalizedString("Chat_Stickers")},
  };
  for (const auto& c : cases) EXPECT_EQ(OVIMEmotionButton::stickerName(sticker(c.id)), c.name) << c.id;
}

TEST(EmotionPanelNames, EveryKeyOfThePanelSaysWhatItIs) {
  std::set<std::string> names;
  for (const auto& e : OVApplicationFaceManager::customEmotion()) {
    auto key = OVIMEmotionButton::create();
    key->setEmotion(e);
    ASSERT_TRUE(key->currentImage()) << e.face_id;
    EXPECT_FALSE(key->accessibilityLabel().empty()) << e.face_id;
    names.insert(key->accessibilityLabel());
  }
  EXPECT_EQ(names.size(), OVApplicationFaceManager::customEmotion().size()) << "each sticker its own name";
  for (const auto& e : OVApplicationFaceManager::emojiEmotion()) {
    auto key = OVIMEmotionButton::create();
    key->setEmotion(e);
    ASSERT_TRUE(key->currentTitle()) << e.code;
    EXPECT_FALSE(key->currentTitle()->empty()) << "an emoji says its own character: " << e.code;
  }
}

}  // namespace
