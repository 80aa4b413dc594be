#include "USER/REWARD/VW/OVCustomerRewardTaskView.h"

#include "CATEGORY/NSArray+Safe.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"
#include "UIKit/Views/Label.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "USER/REDPACKAGE/API/OVRedpackageNetService.h"
#include "USER/REWARD/API/OVCustomerRewardNetService.h"
#include "USER/REWARD/ML/OVCustomerRewardTaskModel.h"
#include "USER/REWARD/VW/OVCustomerRewardTaskGridView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {
using A = ui::LayoutAttribute;
}

std::shared_ptr<OVCustomerRewardTaskView> OVCustomerRewardTaskView::init() {
  auto strip = std::make_shared<OVCustomerRewardTaskView>();
  strip->setupView();
  strip->setTasks({});
  strip->p_requestTask(nullptr);
  return strip;
}

void OVCustomerRewardTaskView::setupView() {
  setBackgroundColor(ui::Color::whiteColor());
  setCornerRadius(15);
  setClipsToBounds(true);
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Bonus_Recommended_Task_Title"));
  titleLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  titleLabel->setTextColor(ui::Color::black());
  titleLabel->setTextAlignment(ui::TextAlignment::Left);
  addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& m) {
    m.left().top().equalTo(15);
    m.height().equalTo(20);
  });
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);
  layout->setMinimumInteritemSpacing(0);
  layout->setMinimumLineSpacing(0);
  layout->setItemSize(OVCustomerRewardTaskGridView::itemSize());
  collection = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
  collection->setBackgroundColor(ui::Color::whiteColor());
  collection->setBounces(false);
  collection->setShowsHorizontalScrollIndicator(false);
  collection->registerClass<OVCustomerRewardTaskGridView>(OVCustomerRewardTaskGridView::cellID());
  addSubview(collection);
  auto title = titleLabel;
  ui::makeConstraints(*collection, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(title, A::Bottom)).offset(10);
    m.left().bottom().equalTo(0);
    m.width().equalTo(OVBasePopup::shorterScreenSide() - 30);
    m.height().equalTo(kCollectionHeight);
    m.right().equalTo(0);
  });
  auto self = std::static_pointer_cast<OVCustomerRewardTaskView>(shared_from_this());
  collection->setDataSource(self);
  collection->setDelegate(self);
}

void OVCustomerRewardTaskView::setTasks(std::vector<std::shared_ptr<OVCustomerRewardTaskModel>> list) {
  tasks = std::move(list);
  setHidden(tasks.empty());
}

void OVCustomerRewardTaskView::p_requestTask(std::function<void()> completion) {
  auto weak = foundation::weakSelf(this);
  OVCustomerRewardNetService::bonusRecommandTaskWithModelClass(
      OVModelClass::of<OVCustomerRewardTaskModel>(), [weak, completion](const OVResponse& response) {
        if (auto self = weak.lock(); self && response.responseCode == 200) {
          self->setTasks(response.models<OVCustomerRewardTaskModel>());
          self->collection->reloadData();
        }
        if (completion) completion();
      });
}

ui::CollectionViewCellPtr OVCustomerRewardTaskView::cellForItemAtIndexPath(ui::CollectionView& view,
                                                                          const ui::IndexPath& path) {
  auto cell = std::dynamic_pointer_cast<OVCustomerRewardTaskGridView>(
      view.dequeueReusableCellWithReuseIdentifier(OVCustomerRewardTaskGridView::cellID(), path));
  if (auto task = ov_objectOnIndex(tasks, path.item())) cell->setModel(*task);
  return cell;
}

std::optional<ui::Size> OVCustomerRewardTaskView::sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                                        const ui::IndexPath&) {
  return OVCustomerRewardTaskGridView::itemSize();
}

void OVCustomerRewardTaskView::didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& path) {
  auto task = ov_objectOnIndex(tasks, path.item()).value_or(nullptr);
  if (!task) return;
  if (task->statusType() == OVCustomerRewardTaskModel::kStatusInit) OVRouter::openURLString(task->url);
  if (task->statusType() == OVCustomerRewardTaskModel::kStatusClaim) p_claimTask(*task);
}

void OVCustomerRewardTaskView::p_claimTask(const OVCustomerRewardTaskModel& task) {
  auto owner = weakSuperViewController.lock();
  auto hudView = owner ? owner->view() : nullptr;
  ov_showHUDLoading(hudView);
  auto weak = foundation::weakSelf(this);
  std::weak_ptr<ui::View> weakHud = hudView;
  OVRedpackageNetService::getRedPacketWithId(task.id, [weak, weakHud](const OVResponse& response) {
    auto self = weak.lock();
    if (!self) return;
    if (response.responseCode != 200) {
      // A refused claim says why; the strip stays as it was.
      ov_showHUDMessage(weakHud.lock(), response.responseMessage);
      return;
    }
    self->p_requestTask([weakHud] { ov_showHUDSuccess(weakHud.lock(), OVLocalizedString("Coupons_Receive_Success")); });
  });
}
