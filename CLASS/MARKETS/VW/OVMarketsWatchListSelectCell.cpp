#include "MARKETS/VW/OVMarketsWatchListSelectCell.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UILabel+Category.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <cctype>

OV_REGISTER_TABLE_CELL(OVMarketsWatchListSelectCell);

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

}  // namespace

ui::AttributedString OVMarketsWatchListSelectCell::highlighted(const std::string& text, const std::string& search,
                                                               const ui::Font& font, const ui::Color& color,
                                                               const ui::Color& mark) {
  ui::TextAttributes plain;
  plain.font = font;
  plain.foregroundColor = color;
  ui::AttributedString out(text, plain);
  if (search.empty()) return out;
  const size_t at = lower(text).find(lower(search));
  if (at == std::string::npos) return out;
  ui::TextAttributes marked;
  marked.foregroundColor = mark;
  out.addAttributes({at, search.size()}, marked);
  return out;
}

void OVMarketsWatchListSelectCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  nameLabel = labelWithText("", ui::Font::systemFont(16, ui::FontWeight::Medium), theme.titleColor, ui::TextAlignment::Left);
  descLabel = labelWithText("", ui::Font::systemFont(12), theme.subTitleColor, ui::TextAlignment::Left);
  checkButton = std::make_shared<ui::Button>();
  checkButton->setImage(ui::Image::named("icon_add_star"), ui::ControlStateNormal);
  checkButton->setImage(ui::Image::named("icon_minus_star"), ui::ControlStateSelected);
  ov_setShowLoadingWhenDisabled(*checkButton, true);
  checkButton->setAccessibilityLabel(OVLocalizedString("Market_WatchList"));
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*checkButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onCheckAction();
  });
  for (const ui::ViewPtr& v : {ui::ViewPtr(nameLabel), ui::ViewPtr(descLabel), ui::ViewPtr(checkButton)}) content->addSubview(v);

  const double pad = theme.xPadding;
  ui::makeConstraints(*checkButton, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{30, 30});
    m.centerY().equalTo(content);
    m.right().equalTo(content).offset(-pad);
  });
  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(pad);
    m.top().equalTo(content);
    m.bottom().equalTo(ui::anchor(content, ui::LayoutAttribute::CenterY));
    m.right().lessThanOrEqualTo(ui::anchor(checkButton, ui::LayoutAttribute::Left)).offset(-8);
  });
  ui::makeConstraints(*descLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(nameLabel);
    m.top().equalTo(ui::anchor(nameLabel, ui::LayoutAttribute::Bottom)).offset(2);
    m.right().lessThanOrEqualTo(ui::anchor(checkButton, ui::LayoutAttribute::Left)).offset(-8);
  });
}

void OVMarketsWatchListSelectCell::setSymbolModel(std::shared_ptr<OVMarketsSymbolModel> model, bool select,
                                                  const std::optional<std::string>& searchText) {
  symbolModel = std::move(model);
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const std::string code = symbolModel ? symbolModel->symbolCode : std::string();
  const std::string desc = symbolModel ? symbolModel->desc : std::string();
  if (searchText) {
    nameLabel->setAttributedText(highlighted(code, *searchText, ui::Font::systemFont(16, ui::FontWeight::Medium),
                                             theme.titleColor, theme.mainTextColor));
    descLabel->setAttributedText(highlighted(desc, *searchText, ui::Font::systemFont(12), theme.subTitleColor, theme.mainTextColor));
  } else {
    nameLabel->setAttributedText(std::nullopt);
    descLabel->setAttributedText(std::nullopt);
    nameLabel->setText(code);
    descLabel->setText(desc);
  }
  checkButton->setEnabled(true);
  checkButton->setSelected(select);
}

void OVMarketsWatchListSelectCell::onWatchStatusChanged(bool watched) {
  checkButton->setSelected(watched);
  checkButton->setEnabled(true);
}

void OVMarketsWatchListSelectCell::p_onCheckAction() {
  checkButton->setEnabled(false);
  if (selectBlock) selectBlock(symbolModel, !checkButton->isSelected());
}
