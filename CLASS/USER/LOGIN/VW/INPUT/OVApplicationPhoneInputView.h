#pragma once
// The mobile-number row: a tappable calling-code prefix ("+81" and a small triangle) before the
// number field. It keeps the calling code and the number apart, offers them joined as the
// region-phone text ("81-13800000001") for requests, remembers the last calling code on the
// device (defaults key "OVApplicationPhoneInputView", shared by every phone row) and pushes the
// calling-code picker when the prefix is tapped. Made by create<OVApplicationPhoneInputView>();
// the owner then sets the navigation controller and the change block. Main thread only.

#include "USER/LOGIN/VW/INPUT/OVApplicationNomalInputView.h"

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/ImageView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class OVApplicationPhoneInputView : public OVApplicationNomalInputView {
 public:
  void onInitView() override;
  using InputValueChangeBlock =
      std::function<void(const std::string& regionPhone, const std::string& region, const std::string& phone)>;

  const std::shared_ptr<ui::Label>& regionLabel() const { return regionLabel_; }
  const std::shared_ptr<ui::ImageView>& angleImageView() const { return angleImageView_; }
  const std::string& region() const { return region_; }
  const std::string& phone() const { return phone_; }
  // region, "-", phone (each "" when absent).
  std::string regionPhone() const { return region_ + "-" + phone_; }
  const std::string& placeHolder() const { return placeHolder_; }

  // Exactly one "-" sets both parts; otherwise the number empties and the code stays.
  void setRegionPhone(const std::string& regionPhone);
  // Stores and remembers the code, shows "+" and it, then tells the change block.
  void setRegion(const std::string& region);
  // Puts the number into the field with the begin-editing look, then tells the change block.
  void setPhone(const std::string& phone);
  void setPlaceHolder(const std::string& placeHolder);

  // The remembered calling code, shared by every phone row.
  static std::optional<std::string> selectRegion();
  static void saveRegion(const std::string& region);

  void setWeakNaigationController(std::weak_ptr<ui::NavigationController> navigation) {
    weakNaigationController_ = std::move(navigation);
  }
  void setInputValueChangeBlock(InputValueChangeBlock block) { inputValueChangeBlock_ = std::move(block); }

  // The prefix action: a tap left of the field pushes the picker.
  void onRegionTap(ui::GestureRecognizer& tap);
  void textFieldDidTextValueChanged(ui::TextField& field) override;

 private:
  void tellChange();

  std::shared_ptr<ui::Label> regionLabel_;
  std::shared_ptr<ui::ImageView> angleImageView_;
  ui::ViewPtr separator_;
  std::string region_, phone_, placeHolder_;
  std::weak_ptr<ui::NavigationController> weakNaigationController_;
  InputValueChangeBlock inputValueChangeBlock_;
};
