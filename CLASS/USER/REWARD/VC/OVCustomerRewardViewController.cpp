#include "USER/REWARD/VC/OVCustomerRewardViewController.h"

#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/WeakSelf.h"
#include "HOME/OTHER/OVFrontConfigManager.h"
#include "USER/REWARD/API/OVCustomerRewardNetService.h"
#include "USER/REWARD/ML/OVCustomerRewardModel.h"
#include "USER/REWARD/ML/OVCustomerRewardRuleModel.h"
#include "USER/REWARD/VW/OVCustomerRewardTexts.h"
#include "USER/REWARD/VW/OVCustomerRewardView.h"

namespace {
constexpr int64_t kBonusRuleType = 104;
}

void OVCustomerRewardViewController::viewDidLoad() {
  OVCustomerRewardScrollScreen::viewDidLoad();
  view()->setBackgroundColor(ovRewardHex("F9F9F9"));
  header = OVCustomerRewardView::init();
  header->setWeakSuperVC(std::static_pointer_cast<OVCustomerRewardViewController>(foundation::weakSelf(this).lock()));
  header->setModel(model);
  if (rulesModel) header->setRulesModel(rulesModel);
  p_setupScroll(header);
  p_request();
}

void OVCustomerRewardViewController::setModel(std::shared_ptr<OVCustomerRewardModel> summary) {
  model = std::move(summary);
  if (header) header->setModel(model);
}

void OVCustomerRewardViewController::setRulesModel(std::shared_ptr<OVCustomerRewardRuleModel> rules) {
  rulesModel = std::move(rules);
  if (header) header->setRulesModel(rulesModel);
}

void OVCustomerRewardViewController::p_request() {
  auto root = view();
  ov_showHUDLoading(root);
  auto group = OVDispatchGroup::create();
  if (!model) requetBonusInfo(group);
  p_requestConfig(group);
  std::weak_ptr<ui::View> weakRoot = root;
  group->notify([weakRoot] { ov_dismissHUDLoading(weakRoot.lock()); });
}

void OVCustomerRewardViewController::requetBonusInfo(const std::shared_ptr<OVDispatchGroup>& group) {
  if (group) group->enter();
  auto weak = foundation::weakSelf(this);
  OVCustomerRewardNetService::getBonusInfoWithModelClass(
      OVModelClass::of<OVCustomerRewardModel>(), [weak, group](const OVResponse& response) {
        auto self = weak.lock();
        if (self && response.responseCode == 200)
          if (auto summary = response.model<OVCustomerRewardModel>()) self->setModel(summary);
        if (group)
          group->leave();
        else if (self)
          ov_dismissHUDLoading(self->view());
      });
}

void OVCustomerRewardViewController::p_requestConfig(const std::shared_ptr<OVDispatchGroup>& group) {
  group->enter();
  auto weak = foundation::weakSelf(this);
  OVFrontConfigManager::sharedManager().getResultWithType(
      kBonusRuleType, [weak, group](const std::optional<boost::json::value>& result) {
        auto self = weak.lock();
        if (self && result && result->is_array())
          if (auto rules = OVCustomerRewardRuleModel::initWithArray(result->as_array())) self->setRulesModel(rules);
        group->leave();
      },
      nullptr, nullptr);
}
