#pragma once
// The two-field rows of the payee-details form: first and last name side by side, and the
// document's issue and expiry dates chosen with a wheel picker (the expiry not before today). Each
// field reports its own changes; the form feeds both fields from the payee details whenever it
// shows the row. The table owns the rows. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "Foundation/Date.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class InputAnimationView;
class OVDatePicker;

// The form's year-month-day picker, delivering every value the wheels settle on, in the
// application language, opened on `selected` (today when none).
std::shared_ptr<OVDatePicker> ov_withdrawAuthDatePicker(std::optional<foundation::Date> selected,
                                                       std::optional<foundation::Date> earliest = std::nullopt);
// A "yyyy-MM-dd" text as a date; none when it does not read.
std::optional<foundation::Date> ov_withdrawAuthDate(const std::string& text);

class OVApplicationWithdrawAuthInputNameCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationWithdrawAuthInputNameCell)
  static double rowHeight() { return 55; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  void updateFirstName(const std::string& firstName, const std::string& lastName);

  std::shared_ptr<InputAnimationView> firstNameView, lastNameView;
  std::function<void(const std::string&)> firstNameChangeBlock, lastNameChangeBlock;
};

class OVApplicationWithdrawAuthInputDateCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationWithdrawAuthInputDateCell)
  static double rowHeight() { return 55; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  // Either text may be empty, which clears its field and its date.
  void updateIssureDate(const std::string& issueDate, const std::string& expireDate);
  void setIssureDateChangedBlock(std::function<void(const std::string&)> block) { issureDateChangedBlock = std::move(block); }
  void setExpiredChangedBlock(std::function<void(const std::string&)> block) { expiredChangedBlock = std::move(block); }

  // Pickers ---
  void p_handleCardIssureGesture();
  void p_handleExpireDataGesture();

  std::shared_ptr<InputAnimationView> issureDateView, expireDateView;
  std::optional<foundation::Date> issureDate, expireDate;
  std::function<void(const std::string&)> issureDateChangedBlock, expiredChangedBlock;
  // The picker last opened, for tests and the tour.
  std::weak_ptr<OVDatePicker> shownPicker;
};
