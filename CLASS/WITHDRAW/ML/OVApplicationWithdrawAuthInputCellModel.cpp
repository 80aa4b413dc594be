#include "WITHDRAW/ML/OVApplicationWithdrawAuthInputCellModel.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <array>

OVApplicationWithdrawAuthInputCellModel::OVApplicationWithdrawAuthInputCellModel(std::string content_,
                                                                                 std::string placeholder_,
                                                                                 uint64_t rowType, int64_t keyboardType_,
                                                                                 bool enabled_,
                                                                                 ValueChangedBlock valueChangedBlock)
    : placeholder(std::move(placeholder_)),
      content(std::move(content_)),
      keyboardType(keyboardType_),
      enabled(enabled_),
      block(std::move(valueChangedBlock)) {
  setRowType(rowType);
}

void OVApplicationWithdrawAuthInputCellModel::setRowType(uint64_t rowType) {
  rowType_ = rowType;
  cellType = getCellType(rowType);
  bottomText_ = getBottomText(rowType);
}

uint64_t OVApplicationWithdrawAuthInputCellModel::getCellType(uint64_t rowType) {
  static constexpr std::array<uint64_t, 21> kCellTypes = {0, 0, 0, 3, 4, 1, 7, 2, 0, 2, 1,
                                                          0, 5, 0, 0, 1, 0, 1, 2, 6, 8};
  return rowType < kCellTypes.size() ? kCellTypes[rowType] : OVWithdrawAuthCellTypeNormal;
}

std::string OVApplicationWithdrawAuthInputCellModel::getBottomText(uint64_t rowType) {
  if (getCellType(rowType) != OVWithdrawAuthCellTypeBottomText) return "";
  switch (rowType) {
    case OVWithdrawAuthRowTypeMiddleName: return OVLocalizedString("WithDraw_Auth_Basic_FirstNameTip");
    case OVWithdrawAuthRowTypeBranchName: return OVLocalizedString("WithDraw_Auth_Basic_BranchTip");
    case OVWithdrawAuthRowTypeAddress: return OVLocalizedString("WithDraw_Auth_Basic_AddressTip");
    case OVWithdrawAuthRowTypeCity: return OVLocalizedString("WithDraw_Auth_Basic_CityTip");
    default: return "";
  }
}
