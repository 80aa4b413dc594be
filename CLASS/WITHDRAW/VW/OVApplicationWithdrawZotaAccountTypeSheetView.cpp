#include "WITHDRAW/VW/OVApplicationWithdrawZotaAccountTypeSheetView.h"

#include "CATEGORY/NSArray+Safe.h"
#include "CATEGORY/UIView+LSCore.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaAccountTypeModel.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaAccountTypeTableViewCell.h"

void OVApplicationWithdrawZotaAccountTypeSheetView::setupViews() {
  OVBasePopup::setupViews();
  const double width = shorterScreenSide();
  setFrame({{0, 0}, {width, kHeight}});
  mx_addRoundedCorners(*this, ui::CornerTopLeft | ui::CornerTopRight, {20, 20});

  table = std::make_shared<ui::TableView>(bounds());
  table->setBackgroundColor(ui::Color::whiteColor());
  table->setRowHeight(OVApplicationWithdrawZotaAccountTypeTableViewCell::rowHeight());
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setTableFooterView(std::make_shared<ui::View>());
  table->registerClass<OVApplicationWithdrawZotaAccountTypeTableViewCell>(
      OVApplicationWithdrawZotaAccountTypeTableViewCell::cellID());
  auto self = std::static_pointer_cast<OVApplicationWithdrawZotaAccountTypeSheetView>(shared_from_this());
  table->setDataSource(self);
  table->setDelegate(self);
  addSubview(table);
}

void OVApplicationWithdrawZotaAccountTypeSheetView::handle(std::vector<Type> types, const std::string& currentType) {
  datasource_ = std::move(types);
  currentType_ = currentType;
  table->reloadData();
}

ui::TableViewCellPtr OVApplicationWithdrawZotaAccountTypeSheetView::cellForRowAtIndexPath(ui::TableView& t,
                                                                                        const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVApplicationWithdrawZotaAccountTypeTableViewCell>(
      t.dequeueReusableCellWithIdentifier(OVApplicationWithdrawZotaAccountTypeTableViewCell::cellID(), indexPath));
  if (const auto entry = ov_objectOnIndex(datasource_, indexPath.row); cell && entry && *entry) {
    cell->setType(*entry);
    cell->selectCell(currentType_ == (*entry)->accountType);
  }
  return cell;
}

ui::ViewPtr OVApplicationWithdrawZotaAccountTypeSheetView::viewForHeaderInSection(ui::TableView&, int64_t) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = bounds().size.width;
  auto header = std::make_shared<ui::View>(ui::Rect{{0, 0}, {width, kHeaderHeight}});
  header->setBackgroundColor(ui::Color::whiteColor());
  auto title = std::make_shared<ui::Label>();
  title->setText(OVLocalizedString("Withdrawal_Bank_Account_Type_Desc"));
  title->setFont(ui::Font::systemFont(18, ui::FontWeight::Medium));
  title->setTextColor(theme.titleColor);
  title->setTextAlignment(ui::TextAlignment::Center);
  title->sizeToFit();
  title->setCenter({width / 2, kHeaderHeight / 2});
  header->addSubview(title);
  const double hairline = 1 / ui::Screen::mainScreen().scale();
  auto line = std::make_shared<ui::View>(ui::Rect{{0, 61}, {width, hairline}});
  line->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  header->addSubview(line);
  return header;
}

void OVApplicationWithdrawZotaAccountTypeSheetView::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  const auto entry = ov_objectOnIndex(datasource_, indexPath.row);
  if (accountTypeBlock && entry && *entry) accountTypeBlock(*entry);
  ov_dismissPopup();
}
