#include "WITHDRAW/VC/OVApplicationWithdrawAuthInfoViewController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/HUD/OVHUDCompletion.h"
#include "COMMON/NAVIGATION/OVNavigationBar.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "USER/API/OVCustomerNetService.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "WITHDRAW/API/OVApplicationWithdrawNetService.h"
#include "WITHDRAW/ML/OVApplicationWithdrawCalcuteModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawChannelModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawInfoModel.h"
#include "WITHDRAW/ML/OVWithdrawPayeeDocument.h"
#include "WITHDRAW/ML/OVWithdrawPayeeRows.h"
#include "WITHDRAW/VC/OVApplicationWithdrawAuditResultViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawAuthInputViewController.h"
#include "WITHDRAW/VC/OVWithdrawPayeeScreenFrame.h"
#include "WITHDRAW/VW/OVApplicationWithdrawConfirmView.h"
#include "WITHDRAW/VW/OVApplicationWithdrawInfoHeadView.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Lists/ReusableView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <algorithm>

namespace {

using A = ui::LayoutAttribute;
constexpr const char* kRowID = "OVApplicationBaseTableViewCell";

}  // namespace

std::shared_ptr<OVApplicationWithdrawAuthInfoViewController> OVApplicationWithdrawAuthInfoViewController::initDrawModel(
    std::shared_ptr<OVApplicationWithdrawInfoModel> drawModel, std::string amount,
    std::shared_ptr<OVApplicationWithdrawChannelModel> channelModel) {
  auto screen = std::make_shared<OVApplicationWithdrawAuthInfoViewController>();
  screen->drawModel = std::move(drawModel);
  screen->amount = std::move(amount);
  screen->channelModel = std::move(channelModel);
  return screen;
}

const std::shared_ptr<ui::Button>& OVApplicationWithdrawAuthInfoViewController::confirmButton() { return confirmButton_; }

void OVApplicationWithdrawAuthInfoViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  p_setupViews();
  setupDataSource();
  tableView()->reloadData();
  p_fillDocumentFromOpening();
}

// The saved details never hold the identity document (the form does not send it), so the summary
// shows the account opening's, as the form does. It only shows: a withdrawal never waits for it.
void OVApplicationWithdrawAuthInfoViewController::p_fillDocumentFromOpening() {
  const auto& opening = OVTradeAccountManager::shardManager().openInfo;
  if (!opening || !drawModel || !ov_fillPayeeDocument(*drawModel, *opening, {})) return;
  setupDataSource();
  tableView()->reloadData();
  // The type arrives as its code; the list of types gives its name once it answers.
  auto weak = foundation::weakSelf(this);
  OVCustomerNetService::getDocumentTypeWithModelClass(
      OVModelClass::of<OVTradeDocumentTypeModel>(), [weak, code = opening->documentType](const OVResponse& response) {
        auto self = weak.lock();
        if (!self || response.responseCode != 200 || !self->drawModel || self->drawModel->idType != code) return;
        std::vector<OVTradeDocumentTypeModel> types;
        for (const auto& t : response.models<OVTradeDocumentTypeModel>())
          if (t) types.push_back(*t);
        self->drawModel->idType = ov_documentTypeName(types, code);
        self->setupDataSource();
        self->tableView()->reloadData();
      });
}

void OVApplicationWithdrawAuthInfoViewController::p_setupViews() {
  auto weak = foundation::weakSelf(this);
  auto frame = ov_buildWithdrawPayeeScreenFrame(*this, OVLocalizedString("Capital_Withdrawal"), 20, [weak] {
    if (auto self = weak.lock()) self->p_onConfirmAction();
  });
  navigationBar_ = frame.navigationBar;
  confirmButton_ = frame.confirmButton;
  auto root = view();
  auto table = tableView();

  headView_ = OVApplicationWithdrawInfoHeadView::create();
  headView_->onEditActionBlock = [weak] {
    if (auto self = weak.lock()) self->p_gotoAuthInputController();
  };
  const double width = root->bounds().width() - 40;
  headView_->setFrame({0, 0, width, ui::fittingHeight(*headView_, width).value_or(0)});
  table->setTableHeaderView(headView_);
}

void OVApplicationWithdrawAuthInfoViewController::setupDataSource() {
  sections_.clear();
  if (!drawModel) drawModel = std::make_shared<OVApplicationWithdrawInfoModel>();
  for (auto& section : ov_withdrawAuthInfoSections(ov_currentWithdrawPayeeRegion(), *drawModel))
    sections_.push_back(std::move(section));
}

void OVApplicationWithdrawAuthInfoViewController::updateInfoModel(std::shared_ptr<OVApplicationWithdrawInfoModel> model) {
  drawModel = std::move(model);
  setupDataSource();
  if (isViewLoaded()) tableView()->reloadData();
}

int64_t OVApplicationWithdrawAuthInfoViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  return section >= 0 && size_t(section) < sections_.size() ? int64_t(sections_[size_t(section)].size()) : 0;
}

ui::TableViewCellPtr OVApplicationWithdrawAuthInfoViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                                       const ui::IndexPath& indexPath) {
  auto cell = table.dequeueReusableCellWithIdentifier(kRowID);
  if (!cell) cell = ui::ReusableView::create<ui::TableViewCell>(ui::TableViewCellStyle::Value1, kRowID);
  auto& theme = OVApplicationThemeManager::sharedManager();
  const auto& [key, value] = sections_.at(size_t(indexPath.section)).at(size_t(indexPath.row));
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->setBackgroundColor(theme.backgroundColor);
  cell->contentView()->setBackgroundColor(theme.backgroundColor);
  cell->textLabel()->setText(OVLocalizedString(key));
  cell->textLabel()->setFont(ui::Font::systemFont(12));
  cell->textLabel()->setTextColor(theme.subTitleColor);
  cell->detailTextLabel()->setText(value);
  cell->detailTextLabel()->setFont(ui::Font::systemFont(12));
  cell->detailTextLabel()->setTextColor(theme.titleColor);
  // A reused row, or one given a new value (a document type named late), sizes its labels anew.
  cell->setNeedsLayout();
  return cell;
}

ui::ViewPtr OVApplicationWithdrawAuthInfoViewController::viewForHeaderInSection(ui::TableView&, int64_t section) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto header = std::make_shared<ui::View>();
  header->setBackgroundColor(theme.backgroundColor);
  auto ring = std::make_shared<ui::View>();
  ring->setBackgroundColor(theme.backgroundColor);
  ring->setBorderWidth(4);
  ring->setBorderColor(theme.mainColor);
  ring->setCornerRadius(7);
  header->addSubview(ring);
  ui::makeConstraints(*ring, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(theme.xPadding);
    m.centerY().equalTo(0);
    m.width().equalTo(14);
    m.height().equalTo(14);
  });
  auto title = std::make_shared<ui::Label>();
  title->setText(section == 0 ? OVLocalizedString("WithDraw_Auth_Basic_Title")
                 : section == 1 ? OVLocalizedString("WithDraw_Auth_Other_Title")
                                : std::string());
  title->setFont(ui::Font::systemFont(14));
  title->setTextColor(theme.titleColor);
  title->setTextAlignment(ui::TextAlignment::Left);
  header->addSubview(title);
  ui::makeConstraints(*title, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(ring, A::Right)).offset(10);
    m.right().equalTo(0);
    m.centerY().equalTo(ui::anchor(ring, A::CenterY));
  });
  return header;
}

void OVApplicationWithdrawAuthInfoViewController::p_gotoAuthInputController() {
  auto* navigation = navigationController();
  if (!navigation) return;
  for (const auto& screen : navigation->viewControllers()) {
    if (auto form = std::dynamic_pointer_cast<OVApplicationWithdrawAuthInputViewController>(screen)) {
      navigation->popToViewController(*form, true);
      return;
    }
  }
  auto form = std::make_shared<OVApplicationWithdrawAuthInputViewController>();
  form->drawInfoModel = drawModel;
  form->amount = amount;
  form->isUpdate = true;
  form->channelModel = channelModel;
  form->setHidesBottomBarWhenPushed(true);
  navigation->pushViewController(form, true);
}

void OVApplicationWithdrawAuthInfoViewController::p_getCalcuteModel(std::function<void(const OVResponse&)> completion) {
  OVApplicationWithdrawNetService::calcuteDrawOrderWithMoney(
      amount, channelModel ? channelModel->id : std::string(), OVModelClass::of<OVApplicationWithdrawCalcuteModel>(),
      std::move(completion));
}

void OVApplicationWithdrawAuthInfoViewController::p_onConfirmAction() {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  p_getCalcuteModel(ov_hudAnswer(this, [](const auto& self, const OVResponse& response) {
    auto preview = response.model<OVApplicationWithdrawCalcuteModel>();
    if (response.responseCode != 200 || !preview) {
      ov_showHUDMessage(self->view(), response.responseMessage);
      return;
    }
    std::weak_ptr<OVApplicationWithdrawAuthInfoViewController> again = self;
    self->confirmView_ = OVApplicationWithdrawConfirmView::showDrawConfirmView(
        preview, self->amount, self->channelModel ? self->channelModel->id : std::string(), self,
        [again](const std::string& orderNo) {
          if (auto screen = again.lock()) screen->p_showProgress(orderNo);
        });
  }));
}

void OVApplicationWithdrawAuthInfoViewController::p_showProgress(const std::string& orderNo) {
  auto* navigation = navigationController();
  if (!navigation) return;
  auto progress = OVApplicationWithdrawAuditResultViewController::initWithOrderNO(orderNo);
  progress->setHidesBottomBarWhenPushed(true);
  auto self = shared_from_this();
  navigation->pushViewController(progress, true);
  // Back from the progress never returns to the summary.
  auto stack = navigation->viewControllers();
  stack.erase(std::remove(stack.begin(), stack.end(), self), stack.end());
  navigation->setViewControllers(stack, false);
}
