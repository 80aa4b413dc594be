#include "IDEALS/CALENDAR/VW/OVApplicationFCFilterSheetView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/UIView+Style.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "IDEALS/CALENDAR/ML/OVApplicationFCNotifications.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCFilterCell.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

namespace {

using A = ui::LayoutAttribute;
constexpr char kFilterHeaderID[] = "UICollectionReusableView";
constexpr double kListBottom = 12;  // under the last chips, above the buttons

}  // namespace

std::shared_ptr<OVApplicationFCFilterSheetView> OVApplicationFCFilterSheetView::viewWithModel(
    std::shared_ptr<OVApplicationFCFilterDataModel> model) {
  auto sheet = std::make_shared<OVApplicationFCFilterSheetView>();
  sheet->initWithFrame({});
  sheet->model = model ? std::move(model) : std::make_shared<OVApplicationFCFilterDataModel>();
  sheet->p_setupViews();
  return sheet;
}

void OVApplicationFCFilterSheetView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = std::static_pointer_cast<OVApplicationFCFilterSheetView>(shared_from_this());
  auto weak = foundation::weakSelf(this);
  const double W = shorterScreenSide();
  setBackgroundColor(theme.backgroundColor);

  titleLabel = labelWithText(OVLocalizedString("Calendar_Filter"), ui::Font::systemFont(18, ui::FontWeight::Semibold),
                             theme.titleColor_new, ui::TextAlignment::Left);
  addSubview(titleLabel);
  cancelButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Cancel"), theme.subTitleColor,
                                        ui::Font::systemFont(14), [weak](ui::Button&) {
                                          if (auto s = weak.lock()) s->ov_dismissPopup();
                                        });
  addSubview(cancelButton);

  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->setItemSize(OVApplicationFCFilterCell::itemSize());
  layout->setMinimumLineSpacing(12);
  layout->setMinimumInteritemSpacing(15);
  layout->setHeaderReferenceSize({W, 46});
  collection = std::make_shared<ui::CollectionView>(ui::Rect{0, 0, W, 320}, layout);
  collection->setContentInset({0, 20, kListBottom, 20});
  // The chips start inside the inset, not under it.
  collection->setContentOffset({-20, 0});
  collection->setBackgroundColor(theme.backgroundColor);
  collection->setShowsVerticalScrollIndicator(false);
  collection->registerClass<OVApplicationFCFilterCell>(OVApplicationFCFilterCell::cellID());
  collection->registerSupplementaryClass<ui::CollectionReusableView>(ui::kCollectionElementKindSectionHeader, kFilterHeaderID);
  collection->setDataSource(std::static_pointer_cast<ui::CollectionViewDataSource>(self));
  collection->setDelegate(std::static_pointer_cast<ui::CollectionViewDelegate>(self));
  addSubview(collection);
  // The chips take the height they need, so the last region and the importance section are not
  // left under the buttons; only a screen too short for them all scrolls the list.
  collection->layoutIfNeeded();
  const double room = ui::Screen::mainScreen().size().height - QDLDeviceInfo::safeAreaTopAdapter(kTopGap) -
                      QDLDeviceInfo::safeAreaBottomAdapter(kHeight - kListHeight);
  const double listHeight = std::max(kListHeight, std::min(collection->contentSize().height + kListBottom, room));
  setFrame({0, 0, W, QDLDeviceInfo::safeAreaBottomAdapter(kHeight - kListHeight + listHeight)});

  const ui::Font buttonFont = ui::Font::systemFont(16, ui::FontWeight::Medium);
  resetButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Reset"), theme.subTitleColor, buttonFont,
                                       [weak](ui::Button&) {
                                         if (auto s = weak.lock()) s->p_reset();
                                       });
  resetButton->setBackgroundColor(colorWithHexStringOrClear("F6F8FA"));
  setCorner(*resetButton, 4);
  addSubview(resetButton);
  sureButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Confirm"), theme.themeTextColor, buttonFont,
                                      [weak](ui::Button&) {
                                        if (auto s = weak.lock()) s->p_updateFilter();
                                      });
  sureButton->setBackgroundColor(theme.mainColor);
  setCorner(*sureButton, 4);
  addSubview(sureButton);

  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(self).offset(20);
    m.top().equalTo(self).offset(28);
    m.height().equalTo(22);
  });
  ui::makeConstraints(*cancelButton, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(self).offset(-20);
    m.centerY().equalTo(titleLabel);
  });
  ui::makeConstraints(*collection, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(self);
    m.top().equalTo(self).offset(55);
    m.height().equalTo(listHeight);
  });
  ui::makeConstraints(*resetButton, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(self).offset(20);
    m.top().equalTo(ui::anchor(collection, A::Bottom)).offset(4);
    m.height().equalTo(42);
  });
  ui::makeConstraints(*sureButton, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(resetButton, A::Right)).offset(15);
    m.right().equalTo(self).offset(-20);
    m.top().equalTo(ui::anchor(resetButton, A::Top));
    m.height().equalTo(42);
    m.width().equalTo(resetButton);
  });
  layoutIfNeeded();
  mx_addRoundedCorners(*this, ui::CornerTopLeft | ui::CornerTopRight, {16, 16});
}

std::string OVApplicationFCFilterSheetView::p_codesOfSection(std::size_t section) const {
  std::string codes;
  if (section >= model->u_sectionDatas.size()) return codes;
  for (const auto& entry : model->u_sectionDatas[section].datas) {
    if (!entry->u_selected || !entry->categoryCode || entry->categoryCode->empty()) continue;
    if (!codes.empty()) codes += ",";
    codes += *entry->categoryCode;
  }
  return codes;
}

void OVApplicationFCFilterSheetView::p_updateFilter() {
  boost::json::object info{{"countryCategoryCode", p_codesOfSection(0)}, {"levelCategoryCode", p_codesOfSection(1)}};
  foundation::NotificationCenter::defaultCenter().post(kFinancialCalendarUpdateFilterNotification, {}, std::move(info));
  ov_dismissPopup();
}

void OVApplicationFCFilterSheetView::p_reset() {
  for (auto& section : model->u_sectionDatas)
    for (auto& entry : section.datas) entry->u_selected = false;
  collection->reloadData();
  p_updateFilter();
}

// Collection ---

int64_t OVApplicationFCFilterSheetView::numberOfSectionsInCollectionView(ui::CollectionView&) {
  return int64_t(model->u_sectionDatas.size());
}

int64_t OVApplicationFCFilterSheetView::numberOfItemsInSection(ui::CollectionView&, int64_t section) {
  if (section < 0 || std::size_t(section) >= model->u_sectionDatas.size()) return 0;
  return int64_t(model->u_sectionDatas[std::size_t(section)].datas.size());
}

ui::CollectionViewCellPtr OVApplicationFCFilterSheetView::cellForItemAtIndexPath(ui::CollectionView& c,
                                                                                const ui::IndexPath& path) {
  auto cell = std::static_pointer_cast<OVApplicationFCFilterCell>(
      c.dequeueReusableCellWithReuseIdentifier(OVApplicationFCFilterCell::cellID(), path));
  const auto& datas = model->u_sectionDatas[std::size_t(path.section)].datas;
  if (std::size_t(path.item()) >= datas.size()) return cell;
  const auto& entry = datas[std::size_t(path.item())];
  // A section with nothing chosen posts no codes, which is what "all" means: show it so.
  const bool noneChosen = std::none_of(datas.begin(), datas.end(), [](const auto& e) { return e->u_selected; });
  cell->setModel(entry, entry->u_selected || (entry->u_isAll && noneChosen));
  return cell;
}

std::shared_ptr<ui::CollectionReusableView> OVApplicationFCFilterSheetView::viewForSupplementaryElementOfKind(
    ui::CollectionView& c, const std::string& kind, const ui::IndexPath& path) {
  if (kind != ui::kCollectionElementKindSectionHeader) return std::make_shared<ui::CollectionReusableView>();
  auto header = c.dequeueReusableSupplementaryViewOfKind(kind, kFilterHeaderID, path);
  const std::string title = std::size_t(path.section) < model->u_sectionDatas.size()
                                ? model->u_sectionDatas[std::size_t(path.section)].sectionTitle
                                : std::string();
  if (auto label = std::dynamic_pointer_cast<ui::Label>(header->viewWithTag(kSectionTitleTag))) {
    label->setText(title);
    return header;
  }
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto label = labelWithText(title, ui::Font::systemFont(14, ui::FontWeight::Medium), theme.subTitleColor_new,
                             ui::TextAlignment::Left);
  label->setTag(kSectionTitleTag);
  header->addSubview(label);
  ui::makeConstraints(*label, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(header);
    m.height().equalTo(18);
    m.bottom().equalTo(header).offset(-10);
  });
  return header;
}

void OVApplicationFCFilterSheetView::didSelectItemAtIndexPath(ui::CollectionView& c, const ui::IndexPath& path) {
  if (std::size_t(path.section) >= model->u_sectionDatas.size()) return;
  auto& datas = model->u_sectionDatas[std::size_t(path.section)].datas;
  if (std::size_t(path.item()) >= datas.size()) return;
  auto& tapped = *datas[std::size_t(path.item())];
  if (!tapped.u_selected)
    for (auto& entry : datas)
      if (tapped.u_isAll || entry->u_isAll) entry->u_selected = false;
  tapped.u_selected = !tapped.u_selected;
  c.reloadData();
}
