#include "CHAT/VW/BOX/OVIMNavigationTitleView.h"

#include "CATEGORY/UILabel+Category.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Text/Font.h"

#include <algorithm>
#include <cmath>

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
  p_placeLabel(false);
  auto weak = foundation::weakSelf(this);
  setLayoutSubviewsCallback([weak](ui::View&) {
    if (auto self = weak.lock()) self->p_fitSubtitle();
  });
}

// Beside the mute icon the label keeps 25 points on the left too, so its text stays centred;
// without the icon it takes the whole width (a long second line on a narrow bar, "Chat-Nutzer-ID:
// 900002", would otherwise break onto a third line that is not shown).
void OVIMNavigationTitleView::p_placeLabel(bool mute) {
  auto icon = muteImageView;
  ui::remakeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(0);
    if (mute) {
      make.left().equalTo(25);
      make.right().equalTo(ui::anchor(icon, A::Left)).offset(-5);
    } else {
      make.left().right().equalTo(0);
    }
  });
}

void OVIMNavigationTitleView::updateWithTitle(const std::string& title, const std::string& subtitle, bool mute) {
  title_ = title;
  subtitle_ = subtitle;
  p_fillText(kSubtitleSize);
  muteImageView->setHidden(!mute);
  p_placeLabel(mute);
}

void OVIMNavigationTitleView::p_fillText(double subtitleSize) {
  subtitleSize_ = subtitleSize;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  ui::AttributedString text(title_, {.font = ui::Font::systemFont(16, ui::FontWeight::Semibold),
                                     .foregroundColor = theme.titleColor_new});
  if (!subtitle_.empty())
    text.append("\n" + subtitle_,
                {.font = ui::Font::systemFont(subtitleSize), .foregroundColor = theme.subTitleColor_new_lighter});
  titleLabel->setAttributedText(text);
}

// A second line wider than the label would break onto a third line, which the two-line label
// drops: it shrinks to fit, down to 10 points.
void OVIMNavigationTitleView::p_fitSubtitle() {
  const double width = titleLabel->frame().width();
  if (subtitle_.empty() || width <= 0) return;
  ui::Label probe;
  probe.setFont(ui::Font::systemFont(kSubtitleSize));
  probe.setText(subtitle_);
  const double natural = probe.sizeThatFits({0, 0}).width;
  const double size = natural <= width ? kSubtitleSize : std::max(10.0, std::floor(kSubtitleSize * width / natural * 2) / 2);
  if (size != subtitleSize_) p_fillText(size);
}
