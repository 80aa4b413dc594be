#include "CHAT/VW/BOX/OVIMNavigationTitleView.h"

#include "CATEGORY/UILabel+Category.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Text/Font.h"

using A = ui::LayoutAttribute;

std::shared_ptr<OVIMNavigationTitleView> OVIMNavigationTitleView::init() {
  auto view = std::make_shared<OVIMNavigationTitleView>();
  view->p_setupViews();
  return view;
}

void OVIMNavigationTitleView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor);
  titleLabel = labelWithText("", ui::Font::systemFont(16, ui::FontWeight::Semibold), theme.titleColor_new,
                             ui::TextAlignment::Center);
  titleLabel->setNumberOfLines(2);
  addSubview(titleLabel);
  muteImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_message_mute"));
  muteImageView->setHidden(true);
  addSubview(muteImageView);
  ui::makeConstraints(*muteImageView, [](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{20, 20});
    make.right().equalTo(0);
    make.top().equalTo(14);
    make.bottom().equalTo(-10);
  });
  auto mute = muteImageView;
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(25);
    make.centerY().equalTo(0);
    make.right().equalTo(ui::anchor(mute, A::Left)).offset(-5);
  });
}

void OVIMNavigationTitleView::updateWithTitle(const std::string& title, const std::string& subtitle, bool mute) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  ui::AttributedString text(title, {.font = ui::Font::systemFont(16, ui::FontWeight::Semibold),
                                    .foregroundColor = theme.titleColor_new});
  if (!subtitle.empty())
    text.append("\n" + subtitle, {.font = ui::Font::systemFont(13), .foregroundColor = theme.subTitleColor_new_lighter});
  titleLabel->setAttributedText(text);
  muteImageView->setHidden(!mute);
}
