#include "COMMON/POPUP/OVBottomSheetPopup.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/UIView+Style.h"
#include "COMMON/POPUP/OVBottomSheetCells.h"
#include "COMMON/POPUP/OVPopupParts.h"
#include "COMMON/ROWITEM/OVItemCells.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

namespace {
constexpr const char* kPlainCell = "UITableViewCell";
}

std::shared_ptr<OVBottomSheetPopup> OVBottomSheetPopup::viewWithTitle(std::string title, Items actions) {
  auto sheet = std::make_shared<OVBottomSheetPopup>();
  sheet->initWithTitle(std::move(title), false, std::move(actions));
  return sheet;
}

std::shared_ptr<OVBottomSheetPopup> OVBottomSheetPopup::viewWithShowTopGray(bool gray, Items actions) {
  auto sheet = std::make_shared<OVBottomSheetPopup>();
  sheet->initWithTitle("", gray, std::move(actions));
  return sheet;
}

void OVBottomSheetPopup::initWithTitle(std::string t, bool gray, Items items) {
  initWithFrame({});
  title = std::move(t);
  actions = std::move(items);
  showTopGray = gray;
  p_setupViews();
}

void OVBottomSheetPopup::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(ui::Color::whiteColor());
  const size_t visible = std::min(actions.size(), kMaxVisibleRows);
  const double rowHeight = showTopGray ? 60 : 44;
  const double top = showTopGray ? 15 : 50;
  const double width = shorterScreenSide();
  const double height = QDLDeviceInfo::safeAreaBottomAdapter(rowHeight * double(visible) + top);
  setFrame({{0, 0}, {width, height}});
  mx_addRoundedCorners(*this, ui::CornerTopLeft | ui::CornerTopRight, {15, 15});

  if (showTopGray) {
    grayBar = std::make_shared<ui::View>(ui::Rect{{(width - 46) / 2, 10}, {46, 4}});
    grayBar->setBackgroundColor(ovpopup::hexColor("9B9FA9"));
    setCorner(*grayBar, 2);
    addSubview(grayBar);
  } else {
    closeButton = std::make_shared<ui::Button>();
    closeButton->setImage(ui::Image::named("icon_close"));
    closeButton->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
    auto weak = foundation::weakSelf(this);
    ov_addEvent(*closeButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
      if (auto self = weak.lock()) self->ov_dismissPopup();
    });
    addSubview(closeButton);
    titleLable = labelWithText(title, ui::Font::systemFont(17, ui::FontWeight::Medium), theme.titleColor,
                               ui::TextAlignment::Left);
    titleLable->setFrame({{15, 18}, {std::max(0.0, width - 44 - 15 - 15), 21}});
    addSubview(titleLable);
    closeButton->setFrame({{width - 44, titleLable->frame().midY() - 22}, {44, 44}});
  }

  tableView = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::Plain);
  tableView->setBackgroundColor(ui::Color::whiteColor());
  auto self = std::static_pointer_cast<OVBottomSheetPopup>(shared_from_this());
  tableView->setDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  tableView->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  tableView->setRowHeight(rowHeight);
  tableView->setTableFooterView(std::make_shared<ui::View>());
  tableView->setScrollEnabled(actions.size() > kMaxVisibleRows);
  tableView->setSeparatorInset({0, 15, 0, 15});
  tableView->registerClass<ui::TableViewCell>(kPlainCell);
  ov_registeAllWith(*tableView, {OVItemSwitchCell::cellID(), ZUDBottomSheetSelectCell::cellID(),
                                 ZUDBottomSheetImageCell::cellID()});
  // The gap under the rows is the bottom inset the height added, so the last row is never cut.
  const double bottomGap = QDLDeviceInfo::safeAreaBottomAdapter(0);
  tableView->setFrame({{0, top}, {width, std::max(0.0, height - top - bottomGap)}});
  addSubview(tableView);
  tableView->reloadData();
}

void OVBottomSheetPopup::hideTableSeperate() { tableView->setSeparatorStyle(ui::TableViewSeparatorStyle::None); }

void OVBottomSheetPopup::showSeperate() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  topSeparator = std::make_shared<ui::View>(
      ui::Rect{{theme.xPadding, tableView->View::frame().minY()}, {frame().width() - 2 * theme.xPadding, theme.separatorHeight}});
  topSeparator->setBackgroundColor(theme.separatorColor);
  addSubview(topSeparator);
}

void OVBottomSheetPopup::showTextCancelButton() {
  if (!titleLable) return;
  auto& theme = OVApplicationThemeManager::sharedManager();
  if (closeButton) closeButton->removeFromSuperview();
  auto weak = foundation::weakSelf(this);
  closeButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Cancel"), theme.subTitleColor_new_lighter,
                                       ui::Font::systemFont(14), [weak](ui::Button&) {
                                         if (auto self = weak.lock())
                                           self->ov_dismissPopup();
                                       });
  closeButton->sizeToFit();
  const ui::Size size = closeButton->bounds().size;
  closeButton->setFrame({{frame().width() - theme.xPadding - size.width, titleLable->frame().midY() - size.height / 2}, size});
  addSubview(closeButton);
}

int64_t OVBottomSheetPopup::numberOfRowsInSection(ui::TableView&, int64_t) { return int64_t(actions.size()); }

ui::TableViewCellPtr OVBottomSheetPopup::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const auto& item = actions.at(size_t(path.row));
  if (auto toggle = std::dynamic_pointer_cast<OVApplicationBottomSheetSwitchModel>(item)) {
    auto cell = std::static_pointer_cast<OVItemSwitchCell>(table.dequeueReusableCellWithIdentifier(OVItemSwitchCell::cellID(), path));
    cell->aSwitch->setOn(toggle->on);
    cell->textLabel()->setText(toggle->title);
    cell->textLabel()->setFont(ui::Font::systemFont(14));
    cell->textLabel()->setTextColor(theme.subTitleColor);
    cell->onSwitchValueChangeBlock = toggle->switchChangeBlock;
    return cell;
  }
  if (auto choice = std::dynamic_pointer_cast<OVApplicationBottomSheetSelectModel>(item)) {
    auto cell = std::static_pointer_cast<ZUDBottomSheetSelectCell>(
        table.dequeueReusableCellWithIdentifier(ZUDBottomSheetSelectCell::cellID(), path));
    cell->setModel(choice);
    return cell;
  }
  if (auto image = std::dynamic_pointer_cast<OVApplicationBottomSheetImageModel>(item)) {
    auto cell = std::static_pointer_cast<ZUDBottomSheetImageCell>(
        table.dequeueReusableCellWithIdentifier(ZUDBottomSheetImageCell::cellID(), path));
    cell->setModel(image);
    return cell;
  }
  auto cell = table.dequeueReusableCellWithIdentifier(kPlainCell, path);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->textLabel()->setText(item->title);
  cell->textLabel()->setFont(ui::Font::systemFont(14));
  cell->textLabel()->setTextColor(theme.subTitleColor);
  return cell;
}

void OVBottomSheetPopup::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) {
  if (path.row < 0 || size_t(path.row) >= actions.size()) return;
  auto item = actions[size_t(path.row)];
  if (std::dynamic_pointer_cast<OVApplicationBottomSheetSwitchModel>(item)) return;
  ov_dismissPopup([item] {
    if (item->selectBlock) item->selectBlock();
  });
}
