#pragma once
// The receiving address of a crypto order on a card: its QR code (the bare address), a button
// that saves the code to the photo library, the address on one line and a button that copies it.
// Save stays off until the code exists. The table owns the row. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class ImageView;
class Label;
}

class OVApplicationUSDTReceiverTableViewCell : public OVApplicationBaseShadowTableViewCell {
 public:
  using OVApplicationBaseShadowTableViewCell::OVApplicationBaseShadowTableViewCell;
  OV_CELL_CLASS(OVApplicationUSDTReceiverTableViewCell)

  static constexpr double kQRSide = 105;
  // The card is placed by frame, so the row cannot measure itself: code, buttons, address and
  // their gaps, with the card's insets.
  static constexpr double kRowHeight = 15 + kQRSide + 10 + 30 + 12 + 20 + 12 + 30 + 15 + 10;

  void qrn_onInitViews() override;
  // Shows the address and draws its code at the image view's width.
  void updateTxtId(const std::string& address);

  void p_onSaveAction();
  void p_onCopytAction();
  // The photo library's report on a save: none on success, else the error's description.
  void image(const std::optional<std::string>& didFinishSavingWithError);

  std::shared_ptr<ui::ImageView> aImageView;
  std::shared_ptr<ui::Button> saveButton, addresButton;
  std::shared_ptr<ui::Label> addresLabel;
};
