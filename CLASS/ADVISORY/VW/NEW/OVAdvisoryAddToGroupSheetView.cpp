#include "ADVISORY/VW/NEW/OVAdvisoryAddToGroupSheetView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

OV_REGISTER_TABLE_CELL(OVAdvisoryAddToGroupSheetCell);

// Row ---

void OVAdvisoryAddToGroupSheetCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  content->setBackgroundColor(ui::Color::whiteColor());
  titleLabel = labelWithText("", ui::Font::systemFont(18), theme.titleColor_new, ui::TextAlignment::Left);
  selectImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_chat_checkmark1_unselected"));
  content->addSubview(titleLabel);
  content->addSubview(selectImageView);
  ui::makeConstraints(*selectImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{18, 18});
    m.right().equalTo(-25);
    m.centerY().equalTo(0);
  });
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.right().lessThanOrEqualTo(ui::anchor(selectImageView, ui::LayoutAttribute::Left)).offset(-10);
    m.centerY().equalTo(0);
  });
}

void OVAdvisoryAddToGroupSheetCell::setModel(std::shared_ptr<OVIMCategoryInfoModel> folder) {
  model = std::move(folder);
  if (!model) return;
  titleLabel->setText(model->name);
  const char* mark = !model->canAdd        ? "icon_chat_checkmark1_gray"
                     : model->u_selectFlag ? "icon_chat_checkmark1"
                                           : "icon_chat_checkmark1_unselected";
  selectImageView->setImage(ui::Image::named(mark));
}

// Sheet ---

std::shared_ptr<OVAdvisoryAddToGroupSheetView> OVAdvisoryAddToGroupSheetView::initWithActions(
    std::vector<std::shared_ptr<OVIMCategoryInfoModel>> folders) {
  auto sheet = create<OVAdvisoryAddToGroupSheetView>();
  sheet->actions = std::move(folders);
  sheet->p_setupViews();
  return sheet;
}

void OVAdvisoryAddToGroupSheetView::setupViews() { OVBasePopup::setupViews(); }

void OVAdvisoryAddToGroupSheetView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = shorterScreenSide();
  const double rows = double(std::min(actions.size(), kMostRowsShown));
  const double bottom = QDLDeviceInfo::safeAreaBottomAdapter(0);
  const double tableHeight = OVAdvisoryAddToGroupSheetCell::rowHeight() * rows + kFooterHeight + bottom;
  setFrame({{0, 0}, {width, kHeaderHeight + tableHeight}});
  setBackgroundColor(ui::Color::whiteColor());
  mx_addRoundedCorners(*this, ui::CornerTopLeft | ui::CornerTopRight, {16, 16});

  auto weak = foundation::weakSelf(this);
  closeButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Cancel"), theme.subTitleColor_new_lighter,
                                       ui::Font::systemFont(14), [weak](ui::Button&) {
                                         if (auto self = weak.lock()) self->ov_dismissPopup();
                                       });
  closeButton->sizeToFit();
  const ui::Size closeSize = closeButton->frame().size;
  closeButton->setFrame({{width - 20 - closeSize.width, 18 + 11 - closeSize.height / 2}, closeSize});
  addSubview(closeButton);

  titleLable = labelWithText(OVLocalizedString("Message_AddTo"), ui::Font::systemFont(18, ui::FontWeight::Medium),
                             theme.titleColor_new, ui::TextAlignment::Left);
  titleLable->setFrame({{15, 18}, {closeButton->frame().origin.x - 15 - 15, 22}});
  addSubview(titleLable);

  const double hairline = 1 / ui::Screen::mainScreen().scale();
  auto line = std::make_shared<ui::View>(ui::Rect{{0, kHeaderHeight}, {width, hairline}});
  line->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  addSubview(line);

  tableView = std::make_shared<ui::TableView>(ui::Rect{{0, kHeaderHeight + hairline}, {width, tableHeight}});
  tableView->setBackgroundColor(ui::Color::whiteColor());
  tableView->setRowHeight(OVAdvisoryAddToGroupSheetCell::rowHeight());
  tableView->setSeparatorInset({0, 15, 0, 15});
  tableView->setSeparatorColor(ui::Color::black().withAlpha(0.1));
  tableView->setScrollEnabled(actions.size() > kMostRowsShown);
  tableView->registerClass<OVAdvisoryAddToGroupSheetCell>(OVAdvisoryAddToGroupSheetCell::cellID());

  auto footer = std::make_shared<ui::View>(ui::Rect{{0, 0}, {width, kFooterHeight + bottom}});
  footer->setBackgroundColor(theme.backgroundColor);
  confirmButton = plainStyle(OVLocalizedString("Btn_Confirm"));
  confirmButton->setFrame({{25, 25}, {width - 50, 44}});
  ov_addEvent(*confirmButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    auto self = weak.lock();
    if (!self) return;
    auto block = self->confirmBlock_;
    self->ov_dismissPopup([block] {
      if (block) block();
    });
  });
  footer->addSubview(confirmButton);
  tableView->setTableFooterView(footer);

  auto self = std::static_pointer_cast<OVAdvisoryAddToGroupSheetView>(shared_from_this());
  tableView->setDataSource(self);
  tableView->setDelegate(self);
  addSubview(tableView);
}

ui::TableViewCellPtr OVAdvisoryAddToGroupSheetView::cellForRowAtIndexPath(ui::TableView& table,
                                                                         const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVAdvisoryAddToGroupSheetCell>(
      table.dequeueReusableCellWithIdentifier(OVAdvisoryAddToGroupSheetCell::cellID(), indexPath));
  if (size_t(indexPath.row) < actions.size()) cell->setModel(actions[size_t(indexPath.row)]);
  return cell;
}

void OVAdvisoryAddToGroupSheetView::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  if (size_t(indexPath.row) >= actions.size()) return;
  auto& folder = actions[size_t(indexPath.row)];
  if (!folder || !folder->canAdd) return;
  folder->u_selectFlag = !folder->u_selectFlag;
  table.reloadRowsAtIndexPaths({indexPath}, ui::TableViewRowAnimation::None);
}
