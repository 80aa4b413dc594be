#include "CHAT/VW/GROUP/OVIMTeamMuteSettingHeader.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <cmath>

namespace {
constexpr double kMuteSwitchScale = 0.6;
}

std::shared_ptr<OVIMTeamMuteSettingHeader> OVIMTeamMuteSettingHeader::create() {
  auto header = std::make_shared<OVIMTeamMuteSettingHeader>(ui::Rect{{0, 0}, {OVScreenShortSide(), 100}});
  header->p_setupViews();
  return header;
}

void OVIMTeamMuteSettingHeader::p_setupViews() {
  using A = ui::LayoutAttribute;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = OVScreenShortSide();
  const double tipWidth = width - 30;
  setBackgroundColor(theme.backgroundColor);
  setCornerRadius(16);
  setMaskedCorners(ui::CornerTopLeft | ui::CornerTopRight);

  titleLabel = labelWithText(OVLocalizedString("Chat_Group_Mute_All"), ui::Font::systemFont(15, ui::FontWeight::Medium),
                             theme.titleColor_new, ui::TextAlignment::Left);
  subtitleLabel = labelWithText(OVLocalizedString("Chat_Group_Mute_All_Tip"), ui::Font::systemFont(14),
                                colorWithHexStringOrClear("63686F"), ui::TextAlignment::Left);
  subtitleLabel->setNumberOfLines(0);
  aswitch = std::make_shared<ui::Switch>();
  aswitch->setOnTintColor(theme.mainColor);
  aswitch->setTransform(ui::AffineTransform::scale(kMuteSwitchScale, kMuteSwitchScale));
  auto weak = foundation::weakSelf(this);
  aswitch->addTarget(
      [weak](ui::Control& control, ui::ControlEvent) {
        if (auto me = weak.lock()) me->p_onSwitchValueChanged(static_cast<ui::Switch&>(control).isOn());
      },
      ui::ControlEventValueChanged);
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{titleLabel, subtitleLabel, aswitch, line}) addSubview(v);

  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.top().equalTo(19);
    m.height().equalTo(21);
  });
  const double tipHeight = std::ceil(subtitleLabel->sizeThatFits({tipWidth, 10000}).height);
  ui::makeConstraints(*subtitleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(titleLabel, A::Left));
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(10);
    m.width().equalTo(tipWidth);
    m.height().equalTo(tipHeight);
  });
  const ui::Size size = aswitch->intrinsicContentSize();
  // Scaled about its centre: the drawn switch ends 17 points from the edge.
  const double right = (1 - kMuteSwitchScale) / 2 * size.width - 17;
  ui::makeConstraints(*aswitch, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(size);
    m.right().equalTo(right);
    m.centerY().equalTo(ui::anchor(titleLabel, A::CenterY));
  });
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.width().equalTo(tipWidth);
    m.bottom().equalTo(0);
    m.height().equalTo(0.5);
  });
  setFrame({{0, 0}, {width, 19 + 21 + 10 + tipHeight + 15}});
}

void OVIMTeamMuteSettingHeader::setOn(bool on) { aswitch->setOn(on, false); }

bool OVIMTeamMuteSettingHeader::on() const { return aswitch->isOn(); }

void OVIMTeamMuteSettingHeader::p_onSwitchValueChanged(bool on) {
  if (onSwitchValueChangeBlock) onSwitchValueChangeBlock(on);
}
