#include "TRADE/VC/OVTradeClosePositionDetailController.h"

#include "CATEGORY/NSString+TimeSpan.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CATEGORY/UIViewController+Common.h"
#include "COMMON/POPUP/OVApplicationCommonTextSheetView.h"
#include "Foundation/Decimal.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "INVITE/API/OVApplicationInviteNetService.h"
#include "INVITE/ML/OVApplicationInviterDataModel.h"
#include "MARKETS/VW/OVMarketsOrderShareView.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/API/OVTradeQueryNetwork.h"
#include "TRADE/ML/OVTradeClosePositionModel.h"
#include "TRADE/VC/OVTradeDetailChrome.h"
#include "TRADE/VW/OVTradeImages.h"
#include "TRADE/VW/OVTradePositionDetailProfitCell.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/Snapshot.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <cairo.h>

#include <algorithm>

namespace {

constexpr const char* kStopOut = "STOP_OUT";
constexpr int64_t kCloseTypeRow = 4;

double shorterSide() {
  const ui::Size s = ui::Screen::mainScreen().size();
  return std::min(s.width, s.height);
}

}  // namespace

std::shared_ptr<OVTradeClosePositionDetailController> OVTradeClosePositionDetailController::initWithClosePositionModel(
    const std::shared_ptr<OVTradeClosePositionModel>& model) {
  return std::make_shared<OVTradeClosePositionDetailController>(
      model ? model : std::make_shared<OVTradeClosePositionModel>());
}

OVTradeClosePositionDetailController::OVTradeClosePositionDetailController(
    std::shared_ptr<OVTradeClosePositionModel> model)
    : closePosition(std::move(model)) {
  tradeDetailTitle(*this, closePosition->openDirection, closePosition->symbol, closePosition->symbolDesc);
  dealId = closePosition->dealId;
}

bool OVTradeClosePositionDetailController::isSharable(const OVTradeClosePositionModel& deal) {
  using foundation::Decimal;
  // A part that is not a number counts as 0.
  const auto number = [](const std::string& text) {
    const Decimal d = Decimal::parse(text);
    return d.isNaN() ? Decimal() : d;
  };
  const Decimal net = Decimal::add(Decimal::add(number(deal.profit), number(deal.storage)), number(deal.commission));
  return Decimal::compare(net, Decimal()) > 0;
}

void OVTradeClosePositionDetailController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  tableView()->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  p_getPositionDetailWithDealedId(dealId);
  if (!isSharable(*closePosition)) return;

  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  shareButton = ov_buttonInitWithTitle(OVLocalizedString("Share_Order"), theme.themeTextColor,
                                       ui::Font::systemFont(16), [weak](ui::Button&) {
                                         if (auto self = weak.lock()) self->p_shareAction();
                                       });
  shareButton->setBackgroundColor(theme.mainColor);
  shareButton->setCornerRadius(4);
  shareButton->setClipsToBounds(true);
  view()->addSubview(shareButton);
  const double bottom = QDLDeviceInfo::safeAreaBottomAdapter(18);
  ui::makeConstraints(*shareButton, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(25);
    make.right().equalTo(-25);
    make.height().equalTo(36);
    make.bottom().equalTo(-bottom);
  });
  auto inset = tableView()->contentInset();
  inset.bottom = bottom + 36 + 15;
  tableView()->setContentInset(inset);
}

void OVTradeClosePositionDetailController::p_getPositionDetailWithDealedId(int64_t id) {
  ov_displayPageLoading(view(), PageLoadConfig::loadingConfig());
  auto weak = foundation::weakSelf(this);
  OVTradeQueryNetwork::getClosePositionDetail(
      id, OVModelClass::of<OVTradeClosePositionDetailModel>(), [weak, id](const OVResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        if (r.responseCode != 200) {
          // The retry asks again; an overlay that only went away would leave an empty screen.
          ov_displayPageLoading(self->view(), PageLoadConfig::failedConfig([weak, id] {
                                  if (auto s = weak.lock()) s->p_getPositionDetailWithDealedId(id);
                                }));
          return;
        }
        self->positionModel = r.model<OVTradeClosePositionDetailModel>();
        self->tableView()->reloadData();
        ov_dismissPageLoadingView(self->view());
      });
}

ui::TableViewCellPtr OVTradeClosePositionDetailController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                 const ui::IndexPath& path) {
  if (path.row == 0) {
    auto cell = tradeDetailProfitCell(table);
    cell->setClosePositionDetailModel(positionModel);
    return cell;
  }
  const OVTradeClosePositionDetailModel empty;
  const auto& d = positionModel ? *positionModel : empty;
  static const char* const kCaptions[kDetailRows] = {"",
                                                     "Position_OrderNo",
                                                     "Position_OpenPrice",
                                                     "Position_ClosePrice",
                                                     "ClosePosition_CloseType",
                                                     "Position_OpenTime",
                                                     "Position_CloseTime",
                                                     "Deal_Lot",
                                                     "Position_Detail_SLTPPrice"};
  std::string text;
  switch (path.row) {
    case 1: text = std::to_string(d.dealId); break;
    case 2: text = d.openPrice; break;
    case 3: text = d.closePrice; break;
    case kCloseTypeRow: text = d.closeReason; break;
    case 5: text = timeSpane(d.openTime); break;
    case 6: text = timeSpane(d.closeTime); break;
    case 7: text = d.volume; break;
    default: text = tradeDetailOrDashes(d.sl) + "/" + tradeDetailOrDashes(d.tp); break;
  }
  auto cell = tradeDetailRowCell(table, kCaptions[std::clamp<int64_t>(path.row, 0, kDetailRows - 1)], text);
  auto value = cell->detailTextLabel();
  value->setTextColor(OVApplicationThemeManager::sharedManager().titleColor);
  if (path.row == kCloseTypeRow && d.closeType == kStopOut) {
    ui::TextAttachment warning;
    warning.image = tradeImage("icon_trade_warning");
    warning.bounds = {{0, -2}, {12, 12}};
    ui::AttributedString stopOut = ui::AttributedString::withAttachment(warning);
    ui::TextAttributes red;
    // The warning's red, darkened to read as text on the white row.
    red.foregroundColor = OVApplicationThemeManager::textToneOn(ui::Color::rgb255(255, 0, 0),
                                                               OVApplicationThemeManager::sharedManager().backgroundColor);
    stopOut.append(ui::AttributedString(" " + d.closeReason, red));
    value->setAttributedText(stopOut);
  }
  return cell;
}

void OVTradeClosePositionDetailController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  if (path.row != kCloseTypeRow || !positionModel || positionModel->closeType != kStopOut) return;
  p_showStopOutSheet();
}

void OVTradeClosePositionDetailController::p_showStopOutSheet() {
  auto sheet = OVApplicationCommonTextSheetView::viewWithTitle(
      positionModel->closeReason, OVLocalizedString("Trade_Detail_Force_Close_Description"),
      OVLocalizedString("Capital_Deposit"), [] {
        // After the sheet has gone, so the deposit opens from the screen then on top.
        dispatch::main().async([] {
          OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/account/recharge"));
        });
      });
  sheet->ov_showSheetPopupOn(OVRouter::currentViewController());
}

void OVTradeClosePositionDetailController::p_shareAction() {
  auto weak = foundation::weakSelf(this);
  OVApplicationInviteNetService::fetchInviteAddressForShare(shared_from_this(), [weak](const std::string& link) {
    if (auto self = weak.lock()) self->p_shareWithInviteUrl(link);
  });
}

ui::ImagePtr OVTradeClosePositionDetailController::shareImageOfPage(ui::View& page) {
  const double width = shorterSide();
  page.layoutIfNeeded();
  const ui::Size full = page.bounds().size;
  // Kept as PNG bytes, which the card draws from in strips: its bitmap would stay alive as long
  // as the share screen shows.
  return ui::drawnAsPng({width, kShareImageHeight}, std::nullopt, [&](cairo_t* cr) {
    double top = 0;
    for (const auto& strip : kShareStrips) {
      // What the page does not reach stays clear, as in a picture of the page's bounds.
      const double shown = std::clamp(full.height - strip[0], 0.0, strip[1]);
      cairo_save(cr);
      cairo_rectangle(cr, 0, top, std::min(width, full.width), shown);
      cairo_clip(cr);
      cairo_translate(cr, 0, top - strip[0]);
      ui::drawViewTree(page, cr);
      cairo_restore(cr);
      top += strip[1];
    }
  });
}

void OVTradeClosePositionDetailController::p_shareWithInviteUrl(const std::string& inviteUrl) {
  auto picture = shareImageOfPage(*view());
  if (!picture) return;
  auto card = OVMarketsOrderShareView::viewWithImage(picture, closePosition, inviteUrl);
  ov_showShareWithSnapView(*this, card);
}
