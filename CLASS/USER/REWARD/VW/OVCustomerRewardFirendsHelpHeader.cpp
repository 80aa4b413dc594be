#include "USER/REWARD/VW/OVCustomerRewardFirendsHelpHeader.h"
#include "CATEGORY/NSString+Money.h"

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "USER/REWARD/ML/OVCustomerRewardFriendsHelpDetailModel.h"
#include "USER/REWARD/VW/OVCustomerRewardTexts.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
using A = ui::LayoutAttribute;

std::shared_ptr<ui::Label> centredLabel(const ui::Font& font, const ui::Color& colour) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(font);
  label->setTextColor(colour);
  label->setTextAlignment(ui::TextAlignment::Center);
  return label;
}
}  // namespace

std::shared_ptr<OVCustomerRewardFirendsHelpHeader> OVCustomerRewardFirendsHelpHeader::init() {
  auto header = std::make_shared<OVCustomerRewardFirendsHelpHeader>();
  header->setupView();
  return header;
}

void OVCustomerRewardFirendsHelpHeader::setupView() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setFrame({{0, 0}, {OVBasePopup::shorterScreenSide(), kHeight}});
  setBackgroundColor(theme.backgroundColor);
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(theme.separatorColor);
  addSubview(line);
  ui::makeConstraints(*line, [](ui::ConstraintMaker& m) {
    m.width().equalTo(1 / ui::Screen::mainScreen().scale());
    m.height().equalTo(54);
    m.centerX().equalTo(0);
    m.top().equalTo(22);
  });
  const ui::Font figureFont = ui::Font::systemFont(21, ui::FontWeight::Medium);
  amountL = centredLabel(figureFont, ovRewardHex("2E3459"));
  quantityL = centredLabel(figureFont, ovRewardHex("2E3459"));
  amountL->setText("$0.00");
  quantityL->setText("0");
  const char* captions[] = {"Bonus_Friends_Contributed", "Bonus_Friends_Quantity"};
  int side = 0;
  for (const auto& figure : {amountL, quantityL}) {
    addSubview(figure);
    ui::makeConstraints(*figure, [&](ui::ConstraintMaker& m) {
      m.top().equalTo(21);
      m.height().equalTo(25);
      if (side == 0) {
        m.left().equalTo(15);
        m.right().equalTo(ui::anchor(line, A::Left)).offset(-15);
      } else {
        m.left().equalTo(ui::anchor(line, A::Right)).offset(15);
        m.right().equalTo(-15);
      }
    });
    auto caption = centredLabel(ui::Font::systemFont(14), ovRewardHex("9296B9"));
    caption->setText(OVLocalizedString(captions[side]));
    addSubview(caption);
    ui::makeConstraints(*caption, [&](ui::ConstraintMaker& m) {
      m.top().equalTo(ui::anchor(figure, A::Bottom)).offset(12);
      m.height().equalTo(18);
      m.left().right().equalTo(figure);
    });
    ++side;
  }
  auto title = centredLabel(ui::Font::systemFont(17, ui::FontWeight::Medium), ovRewardHex("484A57"));
  title->setText(OVLocalizedString("Bonus_Friends_Ranking"));
  title->setBackgroundColor(theme.darkBackgroundColor);
  addSubview(title);
  ui::makeConstraints(*title, [](ui::ConstraintMaker& m) {
    m.left().right().bottom().equalTo(0);
    m.height().equalTo(52);
  });
  auto strip = std::make_shared<ui::View>();
  strip->setBackgroundColor(ovRewardHex("EEF1FA"));
  addSubview(strip);
  ui::makeConstraints(*strip, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(0);
    m.height().equalTo(7.5);
    m.bottom().equalTo(ui::anchor(title, A::Top));
  });
}

void OVCustomerRewardFirendsHelpHeader::setModel(const OVCustomerRewardFriendsHelpDetailModel& model) {
  amountL->setText(ov_moneyText(model.friendBonus, "USD", "$0.00"));
  quantityL->setText(ovRewardFigure(model.friendCount));
}
