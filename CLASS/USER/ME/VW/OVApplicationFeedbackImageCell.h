#pragma once
// One picture slot of the feedback forms: a held picture (or a stored picture's address) with a
// delete sign, the add sign in the slot right after the last picture, or a blank slot. The
// account manager's forms use it the same way. The collection owns its slots; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/UIKitForward.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// A picture picked on the device, or the address of one already stored.
using OVApplicationFeedbackImageEntry = std::variant<ui::ImagePtr, std::string>;

class OVApplicationFeedbackImageCell : public OVApplicationBaseCollectionViewCell {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVApplicationFeedbackImageCell"; }
  // With c = (short side - 84) / 3: c + 15 wide, c + 20 high.
  static ui::Size itemSize();

  void qrn_onInitViews() override;
  void handleWithImages(const std::vector<OVApplicationFeedbackImageEntry>& images, int32_t currentIndex);
  void p_deleteAction();

  std::shared_ptr<ui::ImageView> imageView;
  std::shared_ptr<ui::ImageView> addImageView;
  std::shared_ptr<ui::Button> deleteBtn;
  std::function<void()> deleteBlock;
};
