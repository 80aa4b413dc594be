#pragma once
// One row of the payee-details form: which payee field it edits (`rowType`), which row view
// shows it (`cellType`, derived), its floating title, its current text, keyboard, whether text can
// be typed, the block that takes every new text, and the tip under a tip row. The form keeps
// `content` current through `block`, so a row shown again keeps what was typed. Main thread.

#include <cstdint>
#include <functional>
#include <string>

enum OVWithdrawAuthRowType : uint64_t {
  OVWithdrawAuthRowTypeIdType = 0,
  OVWithdrawAuthRowTypeIdNumber = 1,
  OVWithdrawAuthRowTypeCpf = 2,
  OVWithdrawAuthRowTypeIdDates = 3,
  OVWithdrawAuthRowTypeName = 4,
  OVWithdrawAuthRowTypeMiddleName = 5,
  OVWithdrawAuthRowTypeUserTip = 6,
  OVWithdrawAuthRowTypeBankName = 7,
  OVWithdrawAuthRowTypeAccountNumber = 8,
  OVWithdrawAuthRowTypeAccountType = 9,
  OVWithdrawAuthRowTypeBranchName = 10,
  OVWithdrawAuthRowTypeBranchCode = 11,
  OVWithdrawAuthRowTypePhone = 12,
  OVWithdrawAuthRowTypeEmail = 13,
  OVWithdrawAuthRowTypeState = 14,
  OVWithdrawAuthRowTypeAddress = 15,
  OVWithdrawAuthRowTypePostcode = 16,
  OVWithdrawAuthRowTypeCity = 17,
  OVWithdrawAuthRowTypeBirthday = 18,
  OVWithdrawAuthRowTypeGender = 19,
  OVWithdrawAuthRowTypeVerifyCode = 20,
};

enum OVWithdrawAuthCellType : uint64_t {
  OVWithdrawAuthCellTypeNormal = 0,
  OVWithdrawAuthCellTypeBottomText = 1,
  OVWithdrawAuthCellTypeArrow = 2,
  OVWithdrawAuthCellTypeDate = 3,
  OVWithdrawAuthCellTypeName = 4,
  OVWithdrawAuthCellTypePhone = 5,
  OVWithdrawAuthCellTypeGender = 6,
  OVWithdrawAuthCellTypeTip = 7,
  OVWithdrawAuthCellTypeCode = 8,
};

class OVApplicationWithdrawAuthInputCellModel {
 public:
  using ValueChangedBlock = std::function<void(const std::string&)>;

  OVApplicationWithdrawAuthInputCellModel() = default;
  OVApplicationWithdrawAuthInputCellModel(std::string content, std::string placeholder, uint64_t rowType,
                                          int64_t keyboardType, bool enabled, ValueChangedBlock valueChangedBlock);

  uint64_t rowType() const { return rowType_; }
  // Also derives the cell type and the tip.
  void setRowType(uint64_t rowType);
  uint64_t cellType = OVWithdrawAuthCellTypeNormal;
  std::string placeholder;
  std::string content;
  int64_t keyboardType = 0;  // 0 default, 4 number pad
  bool enabled = false;
  ValueChangedBlock block;
  const std::string& bottomText() const { return bottomText_; }

  // The cell type of a row type; 0 for a type outside the table.
  static uint64_t getCellType(uint64_t rowType);
  // The localised tip of a tip row (cell type 1); empty for every other row.
  static std::string getBottomText(uint64_t rowType);

 private:
  uint64_t rowType_ = OVWithdrawAuthRowTypeIdType;
  std::string bottomText_;
};
