#include "MARKETS/VW/OVMarketsSymbolListSectionShareHeader.h"

#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UIView+Common.h"
#include "CATEGORY/UIView+Style.h"
#include "COMMON/POPUP/OVBottomSheetPopup.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "MARKETS/API/OVMarketsNetwork.h"
#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "MARKETS/VW/OVMarketsQuoteRowKit.h"
#include "NETWORK/OVModelClass.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

using quoterow::designScaled;
using A = ui::LayoutAttribute;

OV_REGISTER_HEADER_FOOTER(OVMarketsSymbolListSectionShareHeader);

namespace {

ui::Color chipGrey() { return ui::Color::hexOr("F6F8FA", ui::Color::clear()); }

}  // namespace

void OVMarketsSymbolListSectionShareHeader::p_setupViews() {
  currentIndusty.clear();
  p_buildColumns();
  p_requestIndustries(nullptr);
  const auto& theme = OVApplicationThemeManager::sharedManager();
  std::weak_ptr<OVMarketsSymbolListSectionShareHeader> weak =
      std::static_pointer_cast<OVMarketsSymbolListSectionShareHeader>(shared_from_this());

  const ui::Font chipFont = ui::Font::systemFont(designScaled(13));
  const auto chip = [&](const char* title, void (OVMarketsSymbolListSectionShareHeader::*tap)()) {
    auto b = ov_buttonInitWithTitle(title, theme.subTitleColor_new, chipFont, [weak, tap](ui::Button&) {
      if (auto self = weak.lock()) ((*self).*tap)();
    });
    b->setBackgroundColor(chipGrey());
    b->setTitleColor(theme.mainTextColor, ui::ControlStateSelected);
    b->setTitleColor(theme.mainTextColor, ui::ControlStateSelected | ui::ControlStateHighlighted);
    setCorner(*b, 12);
    return b;
  };
  chgButton = chip("Chg%", &OVMarketsSymbolListSectionShareHeader::p_tapChg);
  chgButton->setImage(ui::Image::named("icon_share_sort"), ui::ControlStateNormal);
  volumeButton = chip("Volume", &OVMarketsSymbolListSectionShareHeader::p_tapVolume);
  amountButton = chip("Amount", &OVMarketsSymbolListSectionShareHeader::p_tapAmount);
  for (const auto& b : {chgButton, volumeButton, amountButton}) {
    b->sizeToFit();
    container->addSubview(b);
  }

  allButton = OVEdgeLabel::ov_createEdgeLabelWith({0, designScaled(15), 0, designScaled(15)},
                                                  OVLocalizedString("Home_Genius_Filter_All"), theme.subTitleColor_new,
                                                  ui::Font::systemFont(designScaled(13)), ui::TextAlignment::Center);
  allButton->setBackgroundColor(chipGrey());
  setCorner(*allButton, 12);
  ov_addActionWithClosure(*allButton, [weak] {
    if (auto self = weak.lock()) self->p_filter();
  });
  ov_compressionLow(*allButton);
  container->addSubview(allButton);

  filterButton = std::make_shared<ui::Button>();
  filterButton->setImage(ui::Image::named("icon_share_filter"), ui::ControlStateNormal);
  filterButton->setImage(ui::Image::named("icon_share_filter_highlighted"), ui::ControlStateSelected);
  filterButton->setAccessibilityLabel(OVLocalizedString("Calendar_Filter"));
  ov_addEvent(*filterButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_filter();
  });
  container->addSubview(filterButton);

  line = std::make_shared<ui::View>();
  line->setBackgroundColor(theme.separatorColor_new);
  container->addSubview(line);

  constexpr double kChipHeight = 24, kIcon = 16, kFrameWidth = 44;
  constexpr double kBesideIcon = (kFrameWidth - kIcon) / 2, kAboveIcon = (kChipHeight - kIcon) / 2;
  const auto chipWidth = [](const std::shared_ptr<ui::Button>& b) { return b->frame().size.width + designScaled(30); };
  ui::makeConstraints(*chgButton, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(container).offset(16);
    m.left().equalTo(container).offset(15);
    m.height().equalTo(kChipHeight);
    m.width().equalTo(chipWidth(chgButton));
  });
  std::shared_ptr<ui::Button> before = chgButton;
  for (const auto& b : {volumeButton, amountButton}) {
    ui::makeConstraints(*b, [&](ui::ConstraintMaker& m) {
      m.height().centerY().equalTo(chgButton);
      m.width().equalTo(chipWidth(b));
      m.left().equalTo(ui::anchor(before, A::Right)).offset(designScaled(12));
    });
    before = b;
  }
  // The 16-point icon 15 in from the right edge, centred in a frame a whole touch target wide and
  // as high as the chips: the industry chip 6 to its left does what it does, so the frame reaches
  // over the chip's end rather than the chip give up room it has not got on a narrow phone.
  ui::makeConstraints(*filterButton, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{kFrameWidth, kChipHeight});
    m.centerY().equalTo(chgButton);
    m.right().equalTo(container).offset(-15 + kBesideIcon);
  });
  ui::makeConstraints(*allButton, [&](ui::ConstraintMaker& m) {
    m.height().centerY().equalTo(chgButton);
    m.right().equalTo(ui::anchor(filterButton, A::Left)).offset(kBesideIcon - 6);
    m.left().greaterThanOrEqualTo(ui::anchor(amountButton, A::Right)).offset(designScaled(12));
  });
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(chgButton);
    m.right().equalTo(filterButton).offset(-kBesideIcon);
    m.height().equalTo(theme.separatorHeight);
    m.top().equalTo(ui::anchor(filterButton, A::Bottom)).offset(15 - kAboveIcon);
  });
  container->layoutIfNeeded();
  mx_horizontalCenterTitleAndImage(*chgButton, 1);
  reloadWhenSettingChanged();
}

const std::vector<ui::ImagePtr>& OVMarketsSymbolListSectionShareHeader::sortImages() {
  if (sortImages_.empty())
    sortImages_ = {ui::Image::named("icon_share_sort"), ui::Image::named("icon_share_sort_1"),
                   ui::Image::named("icon_share_sort_2")};
  return sortImages_;
}

void OVMarketsSymbolListSectionShareHeader::reloadWhenSettingChanged() {
  OVMarketsSymbolListSectionHeader::reloadWhenSettingChanged();
  if (chgButton) setIsGirdStyle(OVMaketsSettingManager::shared().listStyle == 2);
}

void OVMarketsSymbolListSectionShareHeader::setIsGirdStyle(bool grid) {
  isGirdStyle = grid;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  container->setBackgroundColor(grid ? theme.backgroundColor_new : theme.backgroundColor);
  const ui::Color chips = grid ? theme.backgroundColor : chipGrey();
  for (const ui::ViewPtr& v : {ui::ViewPtr(chgButton), ui::ViewPtr(volumeButton), ui::ViewPtr(amountButton),
                               ui::ViewPtr(allButton)})
    v->setBackgroundColor(chips);
}

void OVMarketsSymbolListSectionShareHeader::report(const std::string& code) {
  if (filterBlock) filterBlock(code);
}

void OVMarketsSymbolListSectionShareHeader::p_tapChg() {
  volumeButton->setSelected(false);
  amountButton->setSelected(false);
  if (sort != 2) {
    ++sort;
    chgButton->setSelected(true);
    chgButton->setImage(sortImages()[size_t(sort)], ui::ControlStateSelected);
  } else {
    sort = 0;
    chgButton->setSelected(false);
  }
  report(sortKeys[size_t(sort)]);
}

void OVMarketsSymbolListSectionShareHeader::p_tapVolume() {
  volumeButton->setSelected(true);
  amountButton->setSelected(false);
  sort = 0;
  chgButton->setSelected(false);
  report("VOLUME");
}

void OVMarketsSymbolListSectionShareHeader::p_tapAmount() {
  amountButton->setSelected(true);
  volumeButton->setSelected(false);
  sort = 0;
  chgButton->setSelected(false);
  report("AMOUNT");
}

void OVMarketsSymbolListSectionShareHeader::p_requestIndustries(std::function<void()> completion) {
  std::weak_ptr<OVMarketsSymbolListSectionShareHeader> weak =
      std::static_pointer_cast<OVMarketsSymbolListSectionShareHeader>(shared_from_this());
  OVMarketsNetwork::getMarketSymbolIndustryWithModelClass(
      OVModelClass::of<OVMarketsIndustryModel>(), [weak, completion = std::move(completion)](const OVResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        if (r.responseCode == 200) {
          std::vector<OVMarketsIndustryModel> list;
          OVMarketsIndustryModel all;
          all.industryName = OVLocalizedString("Home_Genius_Filter_All");
          list.push_back(std::move(all));
          for (const auto& industry : r.models<OVMarketsIndustryModel>())
            if (industry) list.push_back(*industry);
          self->industryDatas = std::move(list);
        }
        if (completion) completion();
      });
}

void OVMarketsSymbolListSectionShareHeader::p_filter() {
  if (industryDatas) return p_showFilterSheet();
  std::weak_ptr<OVMarketsSymbolListSectionShareHeader> weak =
      std::static_pointer_cast<OVMarketsSymbolListSectionShareHeader>(shared_from_this());
  p_requestIndustries([weak] {
    if (auto self = weak.lock()) self->p_showFilterSheet();
  });
}

void OVMarketsSymbolListSectionShareHeader::p_showFilterSheet() {
  std::weak_ptr<OVMarketsSymbolListSectionShareHeader> weak =
      std::static_pointer_cast<OVMarketsSymbolListSectionShareHeader>(shared_from_this());
  OVBottomSheetPopup::Items rows;
  for (const auto& industry : industryDatas.value_or(std::vector<OVMarketsIndustryModel>{}))
    rows.push_back(OVApplicationBottomSheetSelectModel::modelWithTitle(
        industry.industryName, industry.industryCode == currentIndusty, [weak, industry] {
          if (auto self = weak.lock()) self->chooseIndustry(industry);
        }));
  auto sheet = OVBottomSheetPopup::viewWithTitle(OVLocalizedString("Symbol_All_Industry"), std::move(rows));
  sheet->showSeperate();
  sheet->showTextCancelButton();
  sheet->hideTableSeperate();
  sheet->ov_showSheetPopupOn(OVCommon::currentViewController());
}

void OVMarketsSymbolListSectionShareHeader::chooseIndustry(const OVMarketsIndustryModel& industry) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  currentIndusty = industry.industryCode;
  allButton->setText(industry.industryName);
  allButton->setTextColor(currentIndusty.empty() ? theme.subTitleColor_new : theme.mainTextColor);
  filterButton->setSelected(!currentIndusty.empty());
  if (industryBlock) industryBlock(currentIndusty);
}
