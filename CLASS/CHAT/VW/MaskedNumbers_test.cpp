// Where another user's phone number or an account number in a summary shows, only its last four
// characters do: the group owner's member card, the private chat's settings card, chat search
// rows and the payee summary.
#include "CHAT/ML/DATA/OVIMPrivateSetInfoModel.h"
#include "CHAT/ML/DATA/OVIMSearchListModel.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/VW/GROUP/OVIMTeamMemberInfoCell.h"
#include "CHAT/VW/SEARCH/OVIMSearchResultCell.h"
#include "WITHDRAW/ML/OVApplicationWithdrawInfoModel.h"
#include "WITHDRAW/ML/OVWithdrawPayeeRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr const char* kMaskedPhone = "81-13800000002";
constexpr const char* kMaskedAccount = "6222020200112233445";

template <class Cell>
std::shared_ptr<Cell> maskedSurfaceCell() {
  return ui::ReusableView::create<Cell>(ui::TableViewCellStyle::Default, Cell::cellID());
}

std::string payeeSummaryValue(const std::string& title) {
  OVApplicationWithdrawInfoModel info;
  info.cardNumber = kMaskedAccount;
  info.phone = kMaskedPhone;
  for (const auto& section : ov_withdrawAuthInfoSections(ov_withdrawPayeeRegion(""), info))
    for (const auto& [rowTitle, value] : section)
      if (rowTitle == title) return value;
  return "(no row " + title + ")";
}

TEST(MaskedNumbers, OtherUsersPhonesAndSummaryAccountsShowTheirLastFourOnly) {
  struct Case {
    const char* surface;
    std::function<std::string()> shown;
    const char* tail;
    const char* whole;
  };
  const Case cases[] = {
      {"group member card",
       [] {
         auto cell = maskedSurfaceCell<OVIMTeamMemberInfoCell>();
         auto member = std::make_shared<OVIMTeamMemberInfoModel>();
         member->mobile = kMaskedPhone;
         cell->setModel(member);
         return cell->phoneLabel->text();
       },
       "****0002", "13800000002"},
      {"private chat settings card",
       [] {
         auto cell = maskedSurfaceCell<OVIMTeamMemberInfoCell>();
         auto partner = std::make_shared<OVIMPrivateSetInfoModel>();
         partner->mobile = kMaskedPhone;
         cell->setPrivateModel(partner);
         return cell->phoneLabel->text();
       },
       "****0002", "13800000002"},
      {"chat search found by the number",
       [] {
         auto cell = maskedSurfaceCell<OVIMSearchResultCell>();
         cell->keywords = "13800000002";
         auto user = std::make_shared<OVIMSearchListModel>();
         user->mobile = kMaskedPhone;
         cell->setModel(user);
         return cell->subtitleLabel->text();
       },
       "****0002", "13800000002"},
      {"chat search found by the name",
       [] {
         auto cell = maskedSurfaceCell<OVIMSearchResultCell>();
         cell->keywords = "ken";
         auto user = std::make_shared<OVIMSearchListModel>();
         user->nickname = "Ken";
         user->mobile = kMaskedPhone;
         cell->setModel(user);
         return cell->subtitleLabel->text();
       },
       "****0002", "13800000002"},
      {"payee summary account", [] { return payeeSummaryValue("WithDraw_Auth_Basic_BankAccountNo"); }, "****3445",
       kMaskedAccount},
      {"payee summary phone", [] { return payeeSummaryValue("Input_Phone_Title"); }, "****0002", "13800000002"},
  };
  for (const auto& c : cases) {
    const std::string text = c.shown();
    EXPECT_NE(text.find(c.tail), std::string::npos) << c.surface << ": " << text;
    EXPECT_EQ(text.find(c.whole), std::string::npos) << c.surface << ": " << text;
  }
}

}  // namespace
