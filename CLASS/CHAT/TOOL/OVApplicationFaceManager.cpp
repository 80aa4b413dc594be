#include "CHAT/TOOL/OVApplicationFaceManager.h"

#include "LIVE/OVLiveStreamingManager.h"
#include "UIKit/Drawing/Image.h"

#include <cctype>
#include <functional>

namespace {

// Length of an expression code ("[emo&", digits, ";]", "emo" in any case) starting at `at`, or 0.
std::size_t expressionCodeLength(std::string_view text, std::size_t at) {
  static constexpr std::string_view kHead = "[emo&";
  if (text.size() - at < kHead.size() + 3) return 0;
  for (std::size_t k = 0; k < kHead.size(); ++k) {
    if (std::tolower(static_cast<unsigned char>(text[at + k])) != kHead[k]) return 0;
  }
  std::size_t i = at + kHead.size();
  const std::size_t digitsStart = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  if (i == digitsStart || text.substr(i, 2) != ";]") return 0;
  return i + 2 - at;
}

}  // namespace

const std::vector<OVApplicationEmotion>& OVApplicationFaceManager::emojiEmotion() {
  static const std::vector<OVApplicationEmotion> list = [] {
    std::vector<OVApplicationEmotion> emotions;
    const auto& emojis = OVLiveStreamingManager::sharedManager().emojis();
    if (!emojis) return emotions;
    for (const auto& entry : *emojis) {
      OVApplicationEmotion emotion;
      emotion.code = entry;
      emotions.push_back(std::move(emotion));
    }
    return emotions;
  }();
  return list;
}

const std::vector<OVApplicationEmotion>& OVApplicationFaceManager::customEmotion() {
  static const std::vector<OVApplicationEmotion> list = [] {
    const auto& live = OVLiveStreamingManager::sharedManager();
    std::vector<OVApplicationEmotion> emotions;
    const auto& codes = live.customExpression1Codes();
    const auto& names = live.customExpression1ImageNames();
    for (std::size_t n = 0; n < codes.size() && n < names.size(); ++n) {
      OVApplicationEmotion emotion;
      emotion.face_id = codes[n];
      emotion.face_name = names[n];
      emotions.push_back(std::move(emotion));
    }
    return emotions;
  }();
  return list;
}

namespace {

// Calls `found` with the byte offset and length of each code in `text` that names a custom
// expression, left to right, with that expression.
void forEachExpressionCode(std::string_view text,
                           const std::function<void(std::size_t, std::size_t, const OVApplicationEmotion&)>& found) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '[') continue;
    const std::size_t length = expressionCodeLength(text, i);
    if (length == 0) continue;
    const std::string_view code = text.substr(i, length);
    for (const auto& emotion : OVApplicationFaceManager::customEmotion()) {
      if (emotion.face_id != code) continue;
      found(i, length, emotion);
      i += length - 1;
      break;
    }
  }
}

}  // namespace

ui::AttributedString OVApplicationFaceManager::transferMessageString(std::string_view text, const ui::Font& font,
                                                                      double lineHeight) {
  ui::TextAttributes fontOnly;
  fontOnly.font = font;
  ui::AttributedString result;
  std::size_t plainStart = 0;
  forEachExpressionCode(text, [&](std::size_t at, std::size_t length, const OVApplicationEmotion& emotion) {
    result.append(text.substr(plainStart, at - plainStart), fontOnly);
    result.append(" ", fontOnly);
    ui::TextAttachment attachment;
    attachment.image = ui::Image::named(emotion.face_name);
    attachment.bounds = {0, -3, lineHeight - 3, lineHeight - 3};
    result.append(ui::AttributedString::withAttachment(attachment));
    result.append(" ");
    plainStart = at + length;
  });
  result.append(text.substr(plainStart), fontOnly);
  return result;
}

ui::AttributedString OVApplicationFaceManager::typedExpressionString(std::string_view text, double size) {
  ui::AttributedString result(text);
  forEachExpressionCode(text, [&](std::size_t at, std::size_t length, const OVApplicationEmotion& emotion) {
    ui::TextAttributes picture;
    picture.attachment = ui::TextAttachment{ui::Image::named(emotion.face_name), {0, -3, size, size}};
    result.setAttributes({at, 1}, picture);
    // The rest of the code takes no room; an attachment without image or size draws nothing.
    ui::TextAttributes nothing;
    nothing.attachment = ui::TextAttachment{};
    result.setAttributes({at + 1, length - 1}, nothing);
  });
  return result;
}
