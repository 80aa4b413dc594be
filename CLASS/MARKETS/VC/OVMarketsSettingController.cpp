#include "MARKETS/VC/OVMarketsSettingController.h"

#include "CATEGORY/UIViewController+Common.h"
#include "COMMON/ROOT/OVApplicationHandler.h"
#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "MARKETS/VW/OVMarketsQuoteRowKit.h"
#include "MARKETS/VW/OVMarketsSettingCells.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"
#include "UIKit/Lists/CollectionViewLayout.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"

namespace {

enum Kind : int64_t { Colour = 0, Position = 1, Shining = 2, Style = 3, Custom = 4 };

const char* headerKey(int64_t kind) {
  switch (kind) {
    case Colour: return "Setting_RiseFallColor";
    case Position: return "Market_WatchList_Position_Show";
    case Shining: return "Market_Setting_Price_Shining";
    case Style: return "Market_List_Change";
    default: return "";
  }
}

double m() { return quoterow::shorterSide(); }

}  // namespace

int64_t OVMarketsSettingController::styleIndexForListStyle(uint64_t listStyle) {
  return listStyle >= 1 && listStyle <= 3 ? int64_t(listStyle) - 1 : 3;
}

uint64_t OVMarketsSettingController::listStyleForStyleIndex(int64_t index) {
  return index >= 0 && index < 3 ? uint64_t(index + 1) : 0;
}

void OVMarketsSettingController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  p_config();
  setTitle(OVLocalizedString("Setting_Quotation"));
  auto weak = foundation::weakSelf(this);
  saveButton = ov_addRightNormalButtonWithText(*this, OVLocalizedString("Btn_Save"), [weak](ui::Button&) {
    if (auto me = weak.lock()) me->p_saveAction();
  });
  saveButton->setTitleColor(OVApplicationThemeManager::sharedManager().subTitleColor_new_lighter, ui::ControlStateDisabled);
  saveButton->setEnabled(false);

  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  collection = std::make_shared<ui::CollectionView>(view()->bounds(), layout);
  collection->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);
  auto self = std::static_pointer_cast<OVMarketsSettingController>(shared_from_this());
  collection->setDataSource(std::static_pointer_cast<ui::CollectionViewDataSource>(self));
  collection->setDelegate(std::static_pointer_cast<ui::CollectionViewDelegate>(self));
  collection->registerClass<OVMarketsSettingUpDownCell>(OVMarketsSettingUpDownCell::cellID());
  collection->registerClass<OVApplicationBaseCollectionViewCell>(OVApplicationBaseCollectionViewCell::cellID());
  collection->registerClass<OVMarketsSettingStyleCell>(OVMarketsSettingStyleCell::cellID());
  collection->registerClass<OVMarketsSettingCustomStyleSettingCell>(OVMarketsSettingCustomStyleSettingCell::cellID());
  collection->registerClass<OVMarketsSettingPriceShiningCell>(OVMarketsSettingPriceShiningCell::cellID());
  collection->registerSupplementaryClass<OVMarketsSettingTitleHeader>(ui::kCollectionElementKindSectionHeader,
                                                                      "OVMarketsSettingTitleHeader");
  collection->registerSupplementaryClass<OVMarketsSettingTitleSwitchHeader>(ui::kCollectionElementKindSectionHeader,
                                                                            "OVMarketsSettingTitleSwitchHeader");
  view()->addSubview(collection);
  auto root = view();
  ui::makeConstraints(*collection, [&](ui::ConstraintMaker& mk) { mk.edges().equalTo(root); });
}

void OVMarketsSettingController::p_config() {
  dataSource = {Colour, Position, Shining, Style, Custom};
  const auto& store = OVMaketsSettingManager::shared();
  riseFallIndex = int64_t(OVApplicationThemeManager::sharedManager().selectIndex);
  styleIndex = styleIndexForListStyle(store.listStyle);
  shining = store.shining;
  showPosition = store.showPosition;
  styleConfig = {{{"title", OVLocalizedString("Market_Setting_Style_Chg")}, {"image", "icon_quotation_setting_style_1"}},
                 {{"title", OVLocalizedString("Market_Setting_Style_Grid")}, {"image", "icon_quotation_setting_style_2"}},
                 {{"title", OVLocalizedString("Market_Setting_Style_Trends")}, {"image", "icon_quotation_setting_style_3"}},
                 {{"title", OVLocalizedString("Market_Setting_Style_Custom")}, {"image", "icon_quotation_setting_style_4"}}};
}

int64_t OVMarketsSettingController::kindOf(int64_t section) const {
  return section >= 0 && size_t(section) < dataSource.size() ? dataSource[size_t(section)] : -1;
}

OVMarketsSettingController::Changes OVMarketsSettingController::p_changes() const {
  const auto& store = OVMaketsSettingManager::shared();
  const uint64_t stored = styleIndexForListStyle(store.listStyle) == 3 ? 0 : store.listStyle;
  return {riseFallIndex != int64_t(OVApplicationThemeManager::sharedManager().selectIndex), shining != store.shining,
          showPosition != store.showPosition, listStyleForStyleIndex(styleIndex) != stored};
}

void OVMarketsSettingController::p_handleSaveEnabled() {
  const Changes c = p_changes();
  saveButton->setEnabled(c.colour || c.shining || c.position || c.style);
}

void OVMarketsSettingController::p_saveAction() {
  const Changes c = p_changes();
  if (c.style || c.shining || c.position) {
    auto& store = OVMaketsSettingManager::shared();
    store.listStyle = listStyleForStyleIndex(styleIndex);
    store.shining = shining;
    store.showPosition = showPosition;
    store.save();
  }
  if (!c.colour) {
    if (auto* nav = navigationController()) nav->popToRootViewController(true);
    return;
  }
  OVApplicationThemeManager::sharedManager().updateAndSaveRiseFallSelectIndex(uint64_t(riseFallIndex));
  auto* tabs = tabBarController();
  OVApplicationHandler::onChangeAppRiseFallColor(tabs && tabs->selectedIndex() == size_t(1));
  OVApplicationAnalytics::ov_logEvent("switchRiseFallColor", boost::json::object{{"index", riseFallIndex}});
}

// Collection ---

int64_t OVMarketsSettingController::numberOfItemsInSection(ui::CollectionView&, int64_t section) {
  switch (kindOf(section)) {
    case Colour: return int64_t(OVApplicationThemeManager::sharedManager().riseFallArray().size());
    case Style: return 4;
    default: return 1;
  }
}

ui::CollectionViewCellPtr OVMarketsSettingController::cellForItemAtIndexPath(ui::CollectionView& c, const ui::IndexPath& path) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const auto& schemes = theme.riseFallArray();
  auto weak = foundation::weakSelf(this);
  switch (kindOf(path.section)) {
    case Colour: {
      auto cell = std::static_pointer_cast<OVMarketsSettingUpDownCell>(
          c.dequeueReusableCellWithReuseIdentifier(OVMarketsSettingUpDownCell::cellID(), path));
      if (size_t(path.row) < schemes.size()) {
        const auto& s = schemes[size_t(path.row)];
        auto rise = s.find("increasePriceColor"), fall = s.find("decreasePriceColor");
        if (rise != s.end() && fall != s.end()) cell->setRiseColor(rise->second, fall->second);
      }
      cell->setSelectedFlag(riseFallIndex == path.row);
      return cell;
    }
    case Shining: {
      auto cell = std::static_pointer_cast<OVMarketsSettingPriceShiningCell>(
          c.dequeueReusableCellWithReuseIdentifier(OVMarketsSettingPriceShiningCell::cellID(), path));
      cell->onSwitchValueChangeBlock = [weak](bool on) {
        if (auto me = weak.lock()) {
          me->shining = on;
          me->p_handleSaveEnabled();
        }
      };
      cell->setOn(shining);
      std::optional<ui::Color> rise;
      if (riseFallIndex >= 0 && size_t(riseFallIndex) < schemes.size()) {
        auto it = schemes[size_t(riseFallIndex)].find("increasePriceColor");
        if (it != schemes[size_t(riseFallIndex)].end()) rise = it->second;
      }
      cell->setIncreaseColor(rise);
      return cell;
    }
    case Style: {
      auto cell = std::static_pointer_cast<OVMarketsSettingStyleCell>(
          c.dequeueReusableCellWithReuseIdentifier(OVMarketsSettingStyleCell::cellID(), path));
      if (size_t(path.row) < styleConfig.size())
        cell->setTitle(styleConfig[size_t(path.row)].at("title"), ui::Image::named(styleConfig[size_t(path.row)].at("image")));
      cell->setSelectedFlag(styleIndex == path.row);
      return cell;
    }
    case Custom: {
      auto cell = std::static_pointer_cast<OVMarketsSettingCustomStyleSettingCell>(
          c.dequeueReusableCellWithReuseIdentifier(OVMarketsSettingCustomStyleSettingCell::cellID(), path));
      cell->setPanelEnabled(styleIndex == 3);
      return cell;
    }
    default:
      return c.dequeueReusableCellWithReuseIdentifier(OVApplicationBaseCollectionViewCell::cellID(), path);
  }
}

std::shared_ptr<ui::CollectionReusableView> OVMarketsSettingController::viewForSupplementaryElementOfKind(
    ui::CollectionView& c, const std::string& kind, const ui::IndexPath& path) {
  if (kind != ui::kCollectionElementKindSectionHeader) return std::make_shared<ui::CollectionReusableView>();
  const int64_t sectionKind = kindOf(path.section);
  if (sectionKind == Position) {
    auto header = std::static_pointer_cast<OVMarketsSettingTitleSwitchHeader>(
        c.dequeueReusableSupplementaryViewOfKind(kind, "OVMarketsSettingTitleSwitchHeader", path));
    header->setTitle(OVLocalizedString(headerKey(sectionKind)));
    header->setOn(showPosition);
    auto weak = foundation::weakSelf(this);
    header->onSwitchValueChangeBlock = [weak](bool on) {
      if (auto me = weak.lock()) {
        me->showPosition = on;
        me->p_handleSaveEnabled();
      }
    };
    return header;
  }
  auto header = std::static_pointer_cast<OVMarketsSettingTitleHeader>(
      c.dequeueReusableSupplementaryViewOfKind(kind, "OVMarketsSettingTitleHeader", path));
  header->setTitle(sectionKind == Custom ? std::string() : OVLocalizedString(headerKey(sectionKind)));
  return header;
}

void OVMarketsSettingController::didSelectItemAtIndexPath(ui::CollectionView& c, const ui::IndexPath& path) {
  const int64_t kind = kindOf(path.section);
  if (kind == Colour) riseFallIndex = path.row;
  else if (kind == Style) styleIndex = path.row;
  else return;
  p_handleSaveEnabled();
  c.reloadData();
}

std::optional<ui::Size> OVMarketsSettingController::sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                                          const ui::IndexPath& path) {
  switch (kindOf(path.section)) {
    case Colour: return OVMarketsSettingUpDownCell::itemSize();
    case Position: return ui::Size{m(), 1};
    case Shining: return OVMarketsSettingPriceShiningCell::itemSize();
    case Style: return OVMarketsSettingStyleCell::itemSize();
    default: return OVMarketsSettingCustomStyleSettingCell::itemSize();
  }
}

std::optional<ui::EdgeInsets> OVMarketsSettingController::insetForSectionAtIndex(ui::CollectionView&, ui::CollectionViewLayout&,
                                                                                int64_t section) {
  switch (kindOf(section)) {
    case Colour: return ui::EdgeInsets{0, 15, 10, 15};
    case Custom: return ui::EdgeInsets{15, 0, 15, 0};
    default: return ui::EdgeInsets{0, 15, 0, 15};
  }
}

std::optional<ui::Size> OVMarketsSettingController::referenceSizeForHeaderInSection(ui::CollectionView&, ui::CollectionViewLayout&,
                                                                                   int64_t section) {
  return kindOf(section) == Custom ? ui::Size{0, 0} : ui::Size{m(), 40};
}
