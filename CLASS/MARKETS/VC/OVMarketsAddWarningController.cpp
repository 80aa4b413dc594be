#include "MARKETS/VC/OVMarketsAddWarningController.h"

#include "CATEGORY/NSString+Price.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/API/OVMarketsWarningNetwork.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/NavigationItem.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <cstdlib>

namespace {

constexpr std::int64_t kCodeAlarmLimit = 1501;

}  // namespace

void OVMarketsAddWarningController::setModel(const std::shared_ptr<OVMarketsSymbolModel>& model) {
  if (!model) {
    model_ = nullptr;
    return;
  }
  auto copy = std::make_shared<OVMarketsSymbolModel>();
  copy->symbolCode = model->symbolCode;
  copy->ask = model->ask.text();
  copy->bid = model->bid.text();
  copy->tickSize = model->tickSize;
  copy->priceScale = model->priceScale;
  copy->desc = model->desc;
  model_ = std::move(copy);
}

void OVMarketsAddWarningController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  navigationItem()->setTitle(OVLocalizedString(isChange_ ? "Deal_Warning_Change" : "Deal_Warning_New"));
  addView = OVMarketsWarningAddView::create();
  addView->setModel(model_);
  if (warningModel_) addView->setWarningModel(warningModel_);
  auto table = tableView();
  table->setTableHeaderView(addView);

  actionView = OVMarketsWarningActionView::viewWithChange(isChange_);
  auto weak = foundation::weakSelf(this);
  actionView->operationBlock = [weak](std::uint64_t operation) {
    if (auto self = weak.lock()) self->p_operation(operation);
  };
  auto root = view();
  root->addSubview(actionView);
  const ui::Size size = actionView->frame().size;
  ui::makeConstraints(*actionView, [&](ui::ConstraintMaker& m) {
    m.left().bottom().equalTo(root);
    m.size().equalTo(size);
  });
  auto inset = table->contentInset();
  inset.bottom = size.height;
  table->setContentInset(inset);
}

bool OVMarketsAddWarningController::p_checkPrice() {
  const auto& record = addView->warningModel();
  const std::string price = record ? record->price : std::string();
  // A price the answer gave that is no price ("NaN", "-1", "1e308") is never sent back.
  if (ov_isReceivedPrice(price)) return true;
  ov_showHUDMessage(view(), OVLocalizedString("Deal_Warning_Invalid_Price"));
  addView->shakePrice();
  return false;
}

void OVMarketsAddWarningController::p_operation(std::uint64_t operation) {
  if (operation > 2 || !addView) return;
  ov_showHUDLoading(view());
  const auto record = addView->warningModel();
  auto weak = foundation::weakSelf(this);
  auto done = [weak, create = operation == 0](const OVResponse& response) {
    if (auto self = weak.lock()) self->p_handleResult(response, create);
  };
  if (operation == 2) {
    OVMarketsWarningNetwork::deleteWarningWithIds({record->id}, done);
    return;
  }
  if (!p_checkPrice()) return;
  if (operation == 0) {
    OVMarketsWarningNetwork::newWarningWithRemindType(record->u_alarmType(), record->u_compareOperator(),
                                                      record->u_direction(), record->price, record->symbolCode, done);
  } else {
    OVMarketsWarningNetwork::changeWarningWithRemindType(record->u_alarmType(), record->u_compareOperator(),
                                                         record->u_direction(), record->id, record->price,
                                                         record->symbolCode, record->switchFlag, done);
  }
}

void OVMarketsAddWarningController::p_handleResult(const OVResponse& response, bool create) {
  if (response.responseCode == 200) {
    ov_showHUDSuccess(view(), OVLocalizedString("Record_Status_SUCCESS"));
    if (auto* nav = navigationController()) nav->popViewController(true);
    return;
  }
  if (create && response.responseCode == kCodeAlarmLimit) {
    ov_showHUDMessage(view(), OVLocalizedString("Deal_Warning_Max"));
    return;
  }
  ov_showHUDMessage(view(), response.responseMessage);
}
