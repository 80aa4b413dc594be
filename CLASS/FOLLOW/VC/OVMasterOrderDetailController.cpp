#include "FOLLOW/VC/OVMasterOrderDetailController.h"

#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "FOLLOW/API/OVMasterNetwork.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "FOLLOW/OVMasterManager.h"
#include "FOLLOW/VC/OVMasterInfoController.h"
#include "FOLLOW/VW/OVMasterOrderDetailHeader.h"
#include "FOLLOW/VW/OVMasterOrderTexts.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

std::shared_ptr<OVMasterOrderDetailController> OVMasterOrderDetailController::instanceWithParms(
    const OVRouterQuery& parms) {
  auto detail = std::make_shared<OVMasterOrderDetailController>();
  if (const auto found = parms.find("followOrderId"); found != parms.end()) detail->setFollowOrderId(found->second);
  detail->setHidesBottomBarWhenPushed(true);
  return detail;
}

void OVMasterOrderDetailController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  tableView()->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, false);
  if (followOrderId)
    p_request();
  else
    p_setupViews();
}

void OVMasterOrderDetailController::p_request() {
  ov_displayPageLoading(view(), PageLoadConfig::loadingConfig());
  auto weak = foundation::weakSelf(this);
  OVMasterNetwork::geniusOrderDetailWithModelClass(
      OVModelClass::of<OVMasterFollowListModel>(), *followOrderId, [weak](const OVResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        if (r.responseCode != 200) {
          // Its button only uncovers the screen: no second request.
          ov_displayPageLoading(self->view(), PageLoadConfig::netErrorConfig());
          return;
        }
        ov_dismissPageLoadingView(self->view());
        self->model = r.model<OVMasterFollowListModel>();
        self->p_setupViews();
      });
}

void OVMasterOrderDetailController::p_setupViews() {
  if (viewsBuilt_) return;
  viewsBuilt_ = true;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setTitle(OVLocalizedString("Genius_Transcation_Detail"));
  auto weak = foundation::weakSelf(this);
  header = OVMasterOrderDetailHeader::init();
  header->setModel(model);
  header->infoBlock = [weak] {
    auto self = weak.lock();
    if (!self || !self->model || !self->navigationController()) return;
    auto info = std::make_shared<OVMasterInfoController>();
    info->setGeniusId(self->model->userId);
    info->setHidesBottomBarWhenPushed(true);
    self->navigationController()->pushViewController(info, true);
  };
  header->quotationBlock = [weak] {
    auto self = weak.lock();
    if (!self || !self->model) return;
    auto symbol = std::make_shared<OVMarketsSymbolModel>();
    symbol->symbolCode = self->model->symbol;
    OVMarketsUtil::pushQuotationDetailWithSymbol(symbol, self->model->isBuy() ? 0 : 1);
  };
  tableView()->setTableHeaderView(header);
  p_setupStatus();
  tableView()->setContentInset({0, 0, QDLDeviceInfo::safeAreaBottomAdapter(15) + 36 + 15, 0});

  followB = ov_buttonInitWithTitle<ui::Button>(OVLocalizedString("Transcation_Message_Follow"), theme.themeTextColor,
                                               ui::Font::systemFont(15, ui::FontWeight::Medium), [weak](ui::Button&) {
                                                 auto self = weak.lock();
                                                 if (!self || !self->model) return;
                                                 OVMasterManager::follow(self, self->model,
                                                                         self->model->isBuy() ? 0 : 1,
                                                                         self->model->volume());
                                               });
  followB->setAccessibilityIdentifier("Follow");
  followB->setBackgroundColor(theme.mainColor);
  followB->setCornerRadius(18);
  followB->setClipsToBounds(true);
  // No order, nothing to copy; one's own order is not copied, nor one closed in full.
  followB->setHidden(!model || OVMasterOrderTexts::isOwnOrder(*model) || model->alreadyCloseAll);
  view()->addSubview(followB);
  auto root = view();
  ui::makeConstraints(*followB, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(root).offset(25);
    m.right().equalTo(root).offset(-25);
    m.height().equalTo(36);
    m.bottom().equalTo(root).offset(-QDLDeviceInfo::safeAreaBottomAdapter(15));
  });
}

void OVMasterOrderDetailController::p_setupStatus() {
  if (!model) return;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const bool closed = model->alreadyCloseAll;
  const char* tip = closed ? "Genius_Order_Closed_Tip"
                           : (OVMasterOrderTexts::isOwnOrder(*model) ? "Genius_Order_Own_Tip" : "Genius_Order_Open_Tip");
  const double width = header ? header->frame().size.width : view()->bounds().width();
  const double inner = width - 30;
  statusL = std::make_shared<ui::Label>();
  statusL->setFont(ui::Font::systemFont(16, ui::FontWeight::Semibold));
  statusL->setTextColor(theme.titleColor);
  statusL->setText(OVLocalizedString(closed ? "Genius_Order_Status_Closed" : "Genius_Order_Status_Open"));
  statusL->setFrame({{15, 10}, {inner, 22}});
  statusTipL = std::make_shared<ui::Label>();
  statusTipL->setFont(ui::Font::systemFont(14));
  statusTipL->setTextColor(theme.subTitleColor);
  statusTipL->setNumberOfLines(0);
  statusTipL->setText(ov_stringWithFormat(OVLocalizedString(tip), {OVLocalizedString("Transcation_Message_Follow")}));
  const double tipHeight = statusTipL->sizeThatFits({inner, 0}).height;
  statusTipL->setFrame({{15, 38}, {inner, tipHeight}});
  auto footer = std::make_shared<ui::View>(ui::Rect{{0, 0}, {width, 38 + tipHeight + 15}});
  footer->addSubview(statusL);
  footer->addSubview(statusTipL);
  tableView()->setTableFooterView(footer);
}
