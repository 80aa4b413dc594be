#pragma once
// The crypto transfer declaration on a card: amount (with the order's currency at its right end),
// transaction ID, sending address and the voucher button. It reports every change and checks on
// request; picking, uploading and sending belong to the host. The table owns the row. Main thread.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Button;
class Image;
}
class InputAnimationView;

class OVApplicationUSDTUserInfoTableViewCell : public OVApplicationBaseShadowTableViewCell {
 public:
  using OVApplicationBaseShadowTableViewCell::OVApplicationBaseShadowTableViewCell;
  OV_CELL_CLASS(OVApplicationUSDTUserInfoTableViewCell)
  using ValueChangeBlock =
      std::function<void(const std::string& fromId, const std::string& amount, const std::string& txtId)>;

  void qrn_onInitViews() override;
  // The card is placed by frame, so the row cannot measure itself: three fields and the voucher
  // button (45 % of the card's width) in a row `width` wide.
  static double rowHeightForWidth(double width);

  // Filling (no change is reported) ---
  void updateAmount(const std::string& amount, const std::string& currency, const std::string& fromId,
                    const std::string& txtId, const std::string& certImageUrl);
  void setCertImageUrl(const std::string& url);
  // Selected exactly while an image is shown, so the title hides over a voucher.
  void updateCertImage(std::shared_ptr<const ui::Image> image);

  // Checks ---
  // Sending address, amount, transaction ID: the first empty one is flagged and the answer is NO.
  bool checkInputIsValid();
  void shakeUploadButton();

  void p_onValueUpdate();
  void p_onUploadAction(ui::Button& sender);

  ValueChangeBlock valueChangeBlock;
  std::function<void()> onUploadActionBlock;
  std::shared_ptr<InputAnimationView> fromView, amountView, txtView;
  std::shared_ptr<ui::Button> uploadButton;
};
