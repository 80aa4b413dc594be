#include "WITHDRAW/ML/OVWithdrawPayeeRows.h"

#include "WITHDRAW/ML/OVApplicationWithdrawAuthInputCellModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawInfoModel.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using R = OVWithdrawPayeeRegion;

// A row as the region tables write it: type, then the title where the region decides it, "#" for
// the number pad and "!" for a literal title.
std::string describe(const OVWithdrawAuthRowSpec& row) {
  std::string text = std::to_string(row.rowType);
  if (row.rowType == OVWithdrawAuthRowTypeBranchCode || row.rowType == OVWithdrawAuthRowTypeAccountNumber)
    text += ":" + row.label;
  if (row.keyboardType == 4) text += "#";
  if (row.literalLabel) text += "!";
  return text;
}

std::vector<std::string> describe(const std::vector<OVWithdrawAuthRowSpec>& rows) {
  std::vector<std::string> out;
  for (const auto& row : rows) out.push_back(describe(row));
  return out;
}

TEST(OVWithdrawPayeeRows, FormRowsFollowTheRegion) {
  const std::string account = "8:WithDraw_Auth_Basic_BankAccountNo#";
  const std::vector<std::string> other = {"13", "17", "15", "18", "19"};
  struct Case {
    std::string code;
    std::vector<std::string> basic, other;
  };
  const std::vector<Case> cases = {
      {"", {"0", "1", "3", "4", "5", "6", "7", account, "12"}, other},
      {"CN", {"0", "1", "3", "4", "5", "6", "7", account, "12"}, other},
      {"BR", {"0", "1", "2", "3", "4", "5", "6", "7", "11:Withdraw_Auth_BranchCode", account, "9", "12"}, other},
      {"AR", {"0", "1", "3", "4", "5", "6", "7", "8:Withdraw_Auth_CBU", "9", "12"}, other},
      {"IN", {"0", "1", "4", "5", "6", "7", "11:WithDraw_Auth_Basic_IFSCCode", account, "12"}, other},
      {"JP", {"0", "1", "3", "4", "5", "6", "7", "10", account, "12"}, other},
      {"AU", {"0", "1", "3", "4", "5", "6", "7", "11:Withdraw_Auth_BSBCode", account, "12"},
       {"13", "14", "17", "15", "16", "18", "19"}},
      {"DE", {"0", "1", "3", "4", "5", "6", "7", "11:SWIFT Code!", "8:IBAN!", "12"}, other},
  };
  for (const auto& c : cases) {
    const auto sections = ov_withdrawAuthInputSections(ov_withdrawPayeeRegion(c.code));
    ASSERT_EQ(sections.size(), 3u) << c.code;
    EXPECT_EQ(describe(sections[0]), c.basic) << c.code;
    EXPECT_EQ(describe(sections[1]), c.other) << c.code;
    EXPECT_EQ(describe(sections[2]), std::vector<std::string>{"20"}) << c.code;
  }
}

TEST(OVWithdrawPayeeRows, OnlyTypedRowsTakeText) {
  std::map<uint64_t, bool> typed;
  for (const auto& section : ov_withdrawAuthInputSections(R::BR))
    for (const auto& row : section) typed[row.rowType] = row.enabled;
  for (uint64_t readOnly : {OVWithdrawAuthRowTypeIdType, OVWithdrawAuthRowTypeIdNumber, OVWithdrawAuthRowTypeBankName,
                            OVWithdrawAuthRowTypeAccountType, OVWithdrawAuthRowTypeBirthday})
    EXPECT_FALSE(typed.at(readOnly)) << readOnly;
  for (uint64_t free : {OVWithdrawAuthRowTypeCpf, OVWithdrawAuthRowTypeBranchCode, OVWithdrawAuthRowTypeAccountNumber,
                        OVWithdrawAuthRowTypeEmail, OVWithdrawAuthRowTypeCity})
    EXPECT_TRUE(typed.at(free)) << free;
}

TEST(OVWithdrawPayeeRows, RowTypesGiveTheirCellTypeAndTip) {
  const std::vector<std::pair<uint64_t, uint64_t>> cells = {
      {0, 0}, {3, 3}, {4, 4}, {5, 1}, {6, 7}, {7, 2}, {9, 2}, {10, 1}, {12, 5}, {15, 1}, {17, 1}, {18, 2}, {19, 6}, {20, 8}, {21, 0}};
  for (const auto& [row, cell] : cells) {
    OVApplicationWithdrawAuthInputCellModel model;
    model.setRowType(row);
    EXPECT_EQ(model.cellType, cell) << row;
    EXPECT_EQ(model.bottomText().empty(), cell != OVWithdrawAuthCellTypeBottomText) << row;
  }
}

TEST(OVWithdrawPayeeRows, SummaryRowsFollowTheRegion) {
  OVApplicationWithdrawInfoModel info;
  info.idNumber = "123456789";
  info.cardNumber = "DE89370400440532013000";
  info.gender = "OTHER";
  struct Case {
    std::string code;
    std::string middlename;
    std::vector<std::string> basic, other;
  };
  const std::vector<std::string> other = {"WithDraw_Auth_Other_Email", "WithDraw_Auth_Other_LivingCity",
                                          "WithDraw_Auth_Other_ContractAddress", "WithDraw_Auth_Other_BirthDay",
                                          "WithDraw_Auth_Other_Gender"};
  const std::vector<std::string> head = {"WithDraw_Auth_Basic_IDType", "WithDraw_Auth_Basic_IDNumber"};
  const std::vector<std::string> dates = {"WithDraw_Auth_Basic_IDIssureDate", "WithDraw_Auth_Basic_IDExpireDate"};
  const std::vector<std::string> names = {"WithDraw_Auth_Basic_FirstName", "WithDraw_Auth_Basic_LastName"};
  auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const std::string bank = "WithDraw_Auth_Basic_BankName", account = "WithDraw_Auth_Basic_BankAccountNo",
                    phone = "Input_Phone_Title", type = "Withdrawal_Bank_Account_Type_Title";
  const std::vector<Case> cases = {
      {"", "", join({head, dates, names, {bank, account, phone}}), other},
      {"IN", "", join({head, names, {bank, "WithDraw_Auth_Basic_IFSCCode", account, phone}}), other},
      {"DE", "", join({head, dates, names, {bank, "SWIFT Code", "IBAN", phone}}), other},
      {"BR", "", join({head, {"Withdraw_Auth_CPF"}, dates, names, {bank, "Withdraw_Auth_BranchCode", account, type, phone}}),
       other},
      {"AR", "", join({head, dates, names, {bank, "Withdraw_Auth_CBU", type, phone}}), other},
      {"AU", "Lee", join({head, dates, names, {"WithDraw_Auth_Basic_MiddleName", bank, "Withdraw_Auth_BSBCode", account, phone}}),
       {"WithDraw_Auth_Other_Email", "Withdraw_Auth_State", "WithDraw_Auth_Other_LivingCity",
        "WithDraw_Auth_Other_ContractAddress", "Withdraw_Auth_Postcode", "WithDraw_Auth_Other_BirthDay",
        "WithDraw_Auth_Other_Gender"}},
      {"JP", "", join({head, dates, names, {bank, "WithDraw_Auth_Basic_BranchName", account, phone}}), other},
  };
  for (const auto& c : cases) {
    info.middlename = c.middlename;
    const auto sections = ov_withdrawAuthInfoSections(ov_withdrawPayeeRegion(c.code), info);
    ASSERT_EQ(sections.size(), 2u);
    std::vector<std::string> basic, rest;
    for (const auto& [key, value] : sections[0]) basic.push_back(key);
    for (const auto& [key, value] : sections[1]) rest.push_back(key);
    EXPECT_EQ(basic, c.basic) << c.code;
    EXPECT_EQ(rest, c.other) << c.code;
    // Shown as stored: nothing masked; an unknown gender shows empty.
    EXPECT_EQ(sections[0][1].second, "123456789");
    EXPECT_EQ(sections[1].back().second, "");
  }
}

}  // namespace
