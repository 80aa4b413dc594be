#include "ADVISORY/VC/NEW/OVAdvisoryAddGroupController.h"

#include "ADVISORY/VC/NEW/OVAdvisoryFolderText.h"
#include "ADVISORY/VC/NEW/OVAdvisoryGroupAddSessionController.h"
#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupCell.h"
#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupTopView.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Lists/CollectionViewCell.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

namespace {

const char* kHeaderID = "OVAdvisoryAddGroupSelectedHeader";

}  // namespace

ui::Color OVAdvisoryAddGroupController::zud_navigationBarBackgroundColor() const {
  return colorWithHexStringOrClear("efefef");
}

void OVAdvisoryAddGroupController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  p_setupViews();
}

void OVAdvisoryAddGroupController::p_setupViews() {
  setTitle(OVLocalizedString("Message_New_Group"));
  view()->setBackgroundColor(colorWithHexStringOrClear("efefef"));
  p_setupTopView();
  p_setupBottomView();
  p_setupCollectionView();
}

void OVAdvisoryAddGroupController::p_setupTopView() {
  topView = OVAdvisoryAddGroupTopView::init();
  auto weak = foundation::weakSelf(this);
  topView->addBlock = [weak] {
    if (auto self = weak.lock()) self->p_addSessions();
  };
  view()->addSubview(topView);
}

void OVAdvisoryAddGroupController::p_setupBottomView() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double w = ui::Screen::mainScreen().shorterSide();
  bottomView = std::make_shared<ui::View>(
      ui::Rect{{0, 0}, {w, QDLDeviceInfo::safeAreaBottomAdapter(0) > 0 ? 88.0 : 64.0}});
  bottomView->setBackgroundColor(theme.backgroundColor);
  auto line = std::make_shared<ui::View>(ui::Rect{{0, 0}, {w, 0.5}});
  line->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  bottomView->addSubview(line);
  confirmButton = plainStyle(OVLocalizedString("Btn_Confirm"));
  confirmButton->setFrame({{25, 10}, {w - 50, 44}});
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*confirmButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_confirm();
  });
  bottomView->addSubview(confirmButton);
  view()->addSubview(bottomView);
}

void OVAdvisoryAddGroupController::p_setupCollectionView() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double w = ui::Screen::mainScreen().shorterSide();
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  const ui::Size item = OVAdvisoryAddGroupCell::itemSize();
  layout->setItemSize(item);
  layout->setMinimumLineSpacing(14);
  layout->setMinimumInteritemSpacing(OVAdvisoryAddGroupCell::interitemSpacing());
  layout->setHeaderReferenceSize({w - 24, 44});
  layout->setSectionInset({0, 20, 0, 20});
  collection = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
  collection->setBackgroundColor(theme.backgroundColor);
  collection->setCornerRadius(6);
  collection->setClipsToBounds(true);
  auto self = std::static_pointer_cast<OVAdvisoryAddGroupController>(shared_from_this());
  collection->setDataSource(std::static_pointer_cast<ui::CollectionViewDataSource>(self));
  collection->setDelegate(std::static_pointer_cast<ui::CollectionViewDelegate>(self));
  collection->registerClass<OVAdvisoryAddGroupCell>(OVAdvisoryAddGroupCell::cellID());
  collection->registerSupplementaryClass<ui::CollectionReusableView>(ui::kCollectionElementKindSectionHeader, kHeaderID);
  view()->addSubview(collection);

  selectedLabel = std::make_shared<ui::Label>();
  selectedLabel->setFont(ui::Font::systemFont(16));
  selectedLabel->setTextColor(OVApplicationThemeManager::textToneOn(colorWithHexStringOrClear("757B85"), OVApplicationThemeManager::sharedManager().backgroundColor));
  selectedLabel->setText(OVLocalizedPlural("Message_Group_People", 0));
}

void OVAdvisoryAddGroupController::viewDidLayoutSubviews() {
  OVApplicationBaseViewController::viewDidLayoutSubviews();
  const ui::Rect b = view()->bounds();
  const double top = safeAreaInsets().top;
  topView->setFrame({{0, top}, topView->frame().size});
  const ui::Size bar = bottomView->frame().size;
  bottomView->setFrame({{0, b.height() - bar.height}, bar});
  const double y = top + topView->frame().height() + 12;
  collection->setFrame({{12, y}, {b.width() - 24, std::max(0.0, b.height() - bar.height - 12 - y)}});
}

ui::CollectionViewCellPtr OVAdvisoryAddGroupController::cellForItemAtIndexPath(ui::CollectionView& view,
                                                                               const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVAdvisoryAddGroupCell>(
      view.dequeueReusableCellWithReuseIdentifier(OVAdvisoryAddGroupCell::cellID(), indexPath));
  cell->setModel(chatList.at(size_t(indexPath.item())));
  // The section's side insets leave room for a caption as wide as its slot: "Weekend" reads whole.
  cell->widenCaption(OVAdvisoryAddGroupCell::interitemSpacing() / 2);
  return cell;
}

std::shared_ptr<ui::CollectionReusableView> OVAdvisoryAddGroupController::viewForSupplementaryElementOfKind(
    ui::CollectionView& view, const std::string& kind, const ui::IndexPath& indexPath) {
  auto header = view.dequeueReusableSupplementaryViewOfKind(kind, kHeaderID, indexPath);
  selectedLabel->removeFromSuperview();
  selectedLabel->setFrame({{20, 0}, {header->bounds().width() - 40, header->bounds().height()}});
  header->addSubview(selectedLabel);
  return header;
}

void OVAdvisoryAddGroupController::p_addSessions() {
  auto picker = std::make_shared<OVAdvisoryGroupAddSessionController>();
  picker->setSourceList(chatList);
  picker->setIsCreate(true);
  auto weak = foundation::weakSelf(this);
  picker->setBlock([weak](const OVAdvisoryGroupAddSessionController::Chats& chosen) {
    auto self = weak.lock();
    if (!self) return;
    self->chatList = chosen;
    self->p_showChosen();
  });
  if (auto* nav = navigationController()) nav->pushViewController(picker, true);
}

void OVAdvisoryAddGroupController::p_showChosen() {
  collection->reloadData();
  selectedLabel->setText(OVLocalizedPlural("Message_Group_People", static_cast<int64_t>(chatList.size())));
}

void OVAdvisoryAddGroupController::p_confirm() {
  const std::string name = topView->field->text();
  if (name.empty() || chatList.empty()) return;
  auto host = view();
  ov_showHUDLoading(host);
  auto weak = foundation::weakSelf(this);
  OVIMNetService::addChatCategoryWithChatIds(
      ovAdvisoryChatIds(chatList), OVCustomerManager::sharedManager().imUserId(), name, [weak, host](const OVResponse& r) {
        ov_dismissHUDLoading(host);
        auto self = weak.lock();
        if (!self || r.responseCode != 200) return;
        ov_showHUDMessage(host, OVLocalizedString("Chat_Folder_Created_Toast"));
        foundation::NotificationCenter::defaultCenter().post(kMessageChatCategoryInfoUpdateNotification);
        dispatch::main().after(0.5, [weak] {
          auto later = weak.lock();
          if (auto* nav = later ? later->navigationController() : nullptr) nav->popViewController(true);
        });
      });
}
