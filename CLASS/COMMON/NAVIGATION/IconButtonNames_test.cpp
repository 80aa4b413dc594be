// The back and close icons of shared bars and sheets are named for a screen reader, and a field's
// choice arrow is a mark rather than a button of its own; so are the icons of the forms and rows
// that show one alone.
#include "ADVISORY/VW/NEW/OVAdvisoryEditOperationView.h"
#include "ADVISORY/VW/NEW/OVAdvisoryGroupSendListCell.h"
#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "CHAT/ML/DATA/OVIMMulitiSendModel.h"
#include "COMMON/NAVIGATION/OVNavigationBar.h"
#include "COMMON/POPUP/OVBottomSheetPopup.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VW/OVMarketsWarningAllSectionHeader.h"
#include "MARKETS/VW/OVNewLandscapeDetailHeader.h"
#include "TOPUP/VW/OVBankCardAddTableViewCell.h"
#include "UIKit/Lists/ReusableView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationInvitationCodeView.h"
#include "USER/REWARD/VW/OVCustomerRewardNavigationView.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputNormalCell.h"
#include "UIKit/Audit/ScreenAudit.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Case {
  const char* name;
  std::function<ui::ViewPtr()> make;
};

void expectNoUnnamedIcon(const Case& c) {
  SCOPED_TRACE(c.name);
  auto screen = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 667});
  auto view = c.make();
  if (view->frame().size.width < 1) view->setFrame({0, 0, 375, 64});
  screen->addSubview(view);
  screen->layoutIfNeeded();
  ui::AuditOptions options;
  options.kinds = {ui::AuditKind::MissingPicture};
  const auto findings = ui::auditScreen(*screen, options);
  for (const auto& f : findings) ADD_FAILURE() << ui::auditFindingLine(f);
}

// A group-send record of `fileType`, in `Row`, the row that shows that kind.
template <class Row>
ui::ViewPtr groupSendRow(const std::string& fileType) {
  auto record = std::make_shared<OVIMMulitiSendModel>();
  record->batchSendRecordId = 7;
  record->receiveCount = 2;
  record->receiveNames = "trader,newcomer";
  record->chatMessage = std::make_shared<OVIMMessageDataModel>();
  record->chatMessage->fileType = fileType;
  record->chatMessage->content = "Desk opens at 9";
  record->chatMessage->audioDuration = 4;
  auto row = ui::ReusableView::create<Row>(ui::TableViewCellStyle::Default, Row::cellID());
  row->setModel(record);
  row->setFrame({0, 0, 375, OVAdvisoryGroupSendListCell::heightForModel(*record, 375)});
  return row;
}

}  // namespace

TEST(IconButtonNames, SharedBarsAndSheetsLeaveNoUnnamedIcon) {
  const Case cases[] = {
      {"navigation bar", [] { return ui::ViewPtr(OVNavigationBar::create({0, 0, 375, 44})); }},
      {"bonus centre bar", [] { return ui::ViewPtr(OVCustomerRewardNavigationView::init()); }},
      {"menu sheet", [] { return ui::ViewPtr(OVBottomSheetPopup::viewWithTitle("Sort", {})); }},
      {"landscape header", [] { return ui::ViewPtr(OVNewLandscapeDetailHeader::initWithCanChange(true)); }},
      {"choice arrow", [] { return ov_withdrawAuthChoiceArrow(); }},
  };
  for (const Case& c : cases) expectNoUnnamedIcon(c);
}

TEST(IconButtonNames, FormsAndRowsNameTheirLoneIcons) {
  const Case cases[] = {
      {"chat multi-select bar", [] { return ui::ViewPtr(OVAdvisoryEditOperationView::init()); }},
      {"group-send text row", [] { return groupSendRow<OVAdvisoryGroupSendListTextCell>("TEXT"); }},
      {"group-send voice row", [] { return groupSendRow<OVAdvisoryGroupSendListVoiceCell>("AUDIO"); }},
      {"invitation code", [] { return ui::ViewPtr(OVApplicationInvitationCodeView::create()); }},
      {"card form",
       [] {
         auto row = ui::ReusableView::create<OVBankCardAddTableViewCell>(ui::TableViewCellStyle::Default,
                                                                         OVBankCardAddTableViewCell::cellID());
         row->setFrame({0, 0, 375, 420});
         return ui::ViewPtr(row);
       }},
      {"alerts manage header",
       [] {
         auto header = ui::ReusableView::create<OVMarketsWarningAllEditSectionHeader>(OVMarketsWarningAllEditSectionHeader::viewID());
         auto symbol = std::make_shared<OVMarketsSymbolModel>();
         symbol->symbolCode = "XAUUSD";
         header->setModel(symbol);
         header->setFrame({0, 0, 375, OVMarketsWarningAllSectionHeader::viewHeight()});
         return ui::ViewPtr(header);
       }},
  };
  for (const Case& c : cases) expectNoUnnamedIcon(c);
}
