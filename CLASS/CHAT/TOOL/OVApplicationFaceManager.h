#pragma once
// The chat's emoji catalogue (system emoji from the emoji list, the 27 custom expressions) and
// the rendering of message texts with custom expressions drawn inline. The lists are built on
// first use and kept for the process. Main thread.

#include "CHAT/ML/IM/OVApplicationEmotion.h"
#include "UIKit/Text/AttributedString.h"
#include "UIKit/Text/Font.h"

#include <string_view>
#include <vector>

class OVApplicationFaceManager {
 public:
  OVApplicationFaceManager() = delete;

  static const std::vector<OVApplicationEmotion>& emojiEmotion();
  static const std::vector<OVApplicationEmotion>& customEmotion();
  // There are no animated expressions.
  static std::vector<OVApplicationEmotion> gifEmotion() { return {}; }

  // The text in `font`, each "[emo&N;]" that names a custom expression replaced by a space, its
  // image (a square of `lineHeight` − 3 lowered 3 points) and a space; other codes stay text.
  static ui::AttributedString transferMessageString(std::string_view text, const ui::Font& font, double lineHeight);
  // The text as typed, each code that names a custom expression shown as its picture (a square
  // of `size` lowered 3 points) in place of its characters; the characters themselves stay.
  static ui::AttributedString typedExpressionString(std::string_view text, double size);
};
