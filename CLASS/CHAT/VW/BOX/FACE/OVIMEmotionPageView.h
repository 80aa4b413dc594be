#pragma once
// One page of the emoji panel: up to 20 emotions in a 7 × 3 grid inside a 15-point margin, and
// the delete key in the cell after the last one. Taps are announced from the panel. Main thread.

#include "CHAT/ML/IM/OVApplicationEmotion.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <vector>

// One emotion: a system emoji as its character, a custom expression as its picture.
class OVIMEmotionButton : public ui::Button {
 public:
  static std::shared_ptr<OVIMEmotionButton> create();
  void setEmotion(const OVApplicationEmotion& emotion);
  const OVApplicationEmotion& emotion() const { return emotion_; }
  // What a screen reader says for a sticker: "Sticker 4" for "[emo&3;]".
  static std::string stickerName(const OVApplicationEmotion& emotion);

 private:
  OVApplicationEmotion emotion_;
};

class OVIMEmotionPageView : public ui::View {
 public:
  static constexpr std::size_t kPerPage = 20;
  static constexpr int kColumns = 7;
  static constexpr int kRows = 3;

  static std::shared_ptr<OVIMEmotionPageView> create();
  void setEmotions(const std::vector<OVApplicationEmotion>& emotions);
  const std::vector<OVApplicationEmotion>& emotions() const { return emotions_; }
  const std::vector<std::shared_ptr<OVIMEmotionButton>>& buttons() const { return buttons_; }
  const std::shared_ptr<ui::Button>& deleteBtn() const { return deleteBtn_; }

  void layoutSubviews() override;

 private:
  std::vector<OVApplicationEmotion> emotions_;
  std::vector<std::shared_ptr<OVIMEmotionButton>> buttons_;
  std::shared_ptr<ui::Button> deleteBtn_;
};
