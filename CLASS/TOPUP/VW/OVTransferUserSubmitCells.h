#pragma once
// The proof rows of a manual deposit: the required row (amount with the order currency, payer's
// card number and name, payment time from a picker, voucher button) and the lighter optional row
// (time, remark, voucher). They report every change and validate on request; picking, uploading
// and sending belong to the host. The table owns the rows. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Button;
class Image;
class Label;
}
class InputAnimationView;

class OVTransferUserSubmitRequiredCell : public OVApplicationBaseShadowTableViewCell {
 public:
  using OVApplicationBaseShadowTableViewCell::OVApplicationBaseShadowTableViewCell;
  OV_CELL_CLASS(OVTransferUserSubmitRequiredCell)
  using ValueChangeBlock = std::function<void(const std::string& name, const std::string& amount,
                                              const std::string& accountNo, const std::string& time)>;

  void qrn_onInitViews() override;

  // Filling (no change is reported) ---
  void updateAmount(const std::string& amount, const std::string& currency, const std::string& accountNo,
                    const std::string& name, const std::string& time, const std::string& certImageUrl);
  void setCertImageUrl(const std::string& url);
  // Selected exactly while an image is shown.
  void updateCertImage(std::shared_ptr<const ui::Image> image);

  // Checks ---
  // Name, amount, card number, time: the first empty one is flagged and the answer is NO.
  bool checkInputIsValid();
  void shakeUploadButton();

  // Time picker ---
  void p_showPickerView();
  void p_onTimePicked(const std::string& text);

  ValueChangeBlock valueChangeBlock;
  std::function<void()> onUploadActionBlock;
  std::shared_ptr<InputAnimationView> amountView, accountView, nameView, timeView;
  std::shared_ptr<ui::Button> uploadButton;
  std::shared_ptr<ui::Label> currencyLabel;

 private:
  void p_reportValues();
};

class OVTransferUserSubmitOptionalCell : public OVApplicationBaseShadowTableViewCell {
 public:
  using OVApplicationBaseShadowTableViewCell::OVApplicationBaseShadowTableViewCell;
  OV_CELL_CLASS(OVTransferUserSubmitOptionalCell)

  void qrn_onInitViews() override;

  // Filling; the values are not kept ---
  // An empty text changes nothing.
  void setTime(const std::string& time);
  void setRemak(const std::string& remark);
  void setCertImageUrl(const std::string& url);
  // The button keeps its title.
  void updateCertImage(std::shared_ptr<const ui::Image> image);

  // Time picker: from 2020-12-01 up to the moment it opens ---
  void p_showPickerView();
  void p_onTimePicked(const std::string& text);

  std::function<void(const std::string&)> onTimeValueChangeBlock;
  std::function<void(const std::string&)> onRemarkValueChagneBlock;
  std::function<void()> onUploadActionBlock;
  std::shared_ptr<InputAnimationView> timeView, remarkView;
  std::shared_ptr<ui::Button> uploadButton;
};
