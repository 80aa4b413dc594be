#include "TOPUP/VW/OVApplicationPathwaySheetView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+LSCore.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/VW/OVApplicationDepositChannelListCell.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

void OVApplicationPathwaySheetView::setupViews() {
  OVBasePopup::setupViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Size screen = ui::Screen::mainScreen().size();
  const double w = std::min(screen.width, screen.height);
  const double tableHeight = std::max(screen.width, screen.height) / 2;
  setBackgroundColor(theme.backgroundColor_new);
  auto weak = foundation::weakSelf(this);

  closeButton = std::make_shared<ui::Button>();
  closeButton->setImage(ui::Image::named("icon_close"));
  closeButton->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
  closeButton->setFrame({{w - 40, 13}, {20, 20}});
  ov_addEvent(*closeButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->close();
  });
  addSubview(closeButton);

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Deposit_Options"));
  titleLabel->setFont(ui::Font::systemFont(17));
  titleLabel->setTextColor(theme.titleColor_new);
  titleLabel->setTextAlignment(ui::TextAlignment::Center);
  titleLabel->setFrame({{50, 13}, {w - 100, 20}});
  addSubview(titleLabel);

  table = std::make_shared<ui::TableView>(ui::Rect{{0, 37}, {w, tableHeight}});
  table->setBackgroundColor(theme.backgroundColor_new);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(120);
  table->setContentInset({0, 0, 15, 0});
  ov_registeAllWith(*table, {OVApplicationDepositChannelListCell::cellID()});
  table->setDataSource(std::static_pointer_cast<OVApplicationPathwaySheetView>(shared_from_this()));
  table->setDelegate(std::static_pointer_cast<OVApplicationPathwaySheetView>(shared_from_this()));
  addSubview(table);

  confirmContainer = std::make_shared<ui::View>(ui::Rect{{0, 37 + tableHeight}, {w, 84}});
  confirmContainer->setBackgroundColor(theme.backgroundColor);
  addSubview(confirmContainer);
  confirmButton = plainStyle(OVLocalizedString("Btn_Confirm"));
  confirmButton->setFrame({{25, 8}, {w - 50, 42}});
  ov_addEvent(*confirmButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->confirm();
  });
  confirmContainer->addSubview(confirmButton);

  setFrame({{0, 0}, {w, 37 + tableHeight + 84}});
  layoutIfNeeded();
  dispatch::main().async([weak] {
    if (auto self = weak.lock()) mx_addRoundedCorners(*self, ui::CornerTopLeft | ui::CornerTopRight, {16, 16});
  });
}

void OVApplicationPathwaySheetView::handleChannels(std::vector<Item> channels, int64_t selectIndex) {
  datas_ = std::move(channels);
  selectIndex_ = selectIndex;
  table->reloadData();
  if (selectIndex >= 0 && size_t(selectIndex) < datas_.size())
    table->selectRowAtIndexPath(ui::IndexPath{0, selectIndex}, false);
}

void OVApplicationPathwaySheetView::handleChannels(const std::vector<std::shared_ptr<OVApplicationPathwayModel>>& channels,
                                                   int64_t selectIndex) {
  std::vector<Item> items;
  for (const auto& c : channels) items.push_back({c, nullptr});
  handleChannels(std::move(items), selectIndex);
}

ui::TableViewCellPtr OVApplicationPathwaySheetView::cellForRowAtIndexPath(ui::TableView& t,
                                                                          const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVApplicationDepositChannelListCell>(
      t.dequeueReusableCellWithIdentifier(OVApplicationDepositChannelListCell::cellID(), indexPath));
  const Item& item = datas_[size_t(indexPath.row)];
  if (item.channel) {
    cell->setChannelModel(item.channel);
  } else {
    cell->setDrawChannelModel(item.drawChannel);
  }
  return cell;
}

void OVApplicationPathwaySheetView::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  selectIndex_ = indexPath.row;
}

void OVApplicationPathwaySheetView::confirm() {
  auto weak = foundation::weakSelf(this);
  ov_dismissPopup([weak] {
    auto self = weak.lock();
    if (self && self->selectIndexBlock_) self->selectIndexBlock_(self->selectIndex_);
  });
}

void OVApplicationPathwaySheetView::close() { ov_dismissPopup(); }
