#include "COMMON/OPTIONS/OVApplicationOptionsCell.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UILabel+Category.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/MENU/OVApplicationOptionsDataModel.h"

namespace {
using A = ui::LayoutAttribute;
}

void OVApplicationOptionsCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  iconImageView = std::make_shared<ui::ImageView>();
  titleLabel = labelWithText("", ui::Font::systemFont(15), theme.titleColor_new, ui::TextAlignment::Left);
  avatarImageView = std::make_shared<ui::ImageView>();
  avatarImageView->setCornerRadius(12);
  avatarImageView->setClipsToBounds(true);
  avatarImageView->setHidden(true);
  dotView = std::make_shared<ui::View>();
  dotView->setBackgroundColor(colorWithHexStringOrClear("04CF66"));
  dotView->setCornerRadius(3);
  dotView->setHidden(true);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{iconImageView, titleLabel, avatarImageView, dotView})
    content->addSubview(v);
  ui::makeConstraints(*iconImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{20, 20});
    m.left().equalTo(15);
    m.centerY().equalTo(0);
  });
  // The list grows with its longest title only up to the short side less 100: a longer one (German,
  // Japanese at 320 points) shrinks inside its row instead of running out of the list.
  titleLabel->setAdjustsFontSizeToFitWidth(true);
  titleLabel->setMinimumScaleFactor(0.75);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(iconImageView, A::Right)).offset(5);
    m.centerY().equalTo(0);
    m.right().lessThanOrEqualTo(-15);
  });
  ui::makeConstraints(*avatarImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{24, 24});
    m.right().equalTo(-15);
    m.centerY().equalTo(0);
  });
  ui::makeConstraints(*dotView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{6, 6});
    m.right().equalTo(ui::anchor(avatarImageView, A::Right));
    m.bottom().equalTo(ui::anchor(avatarImageView, A::Bottom));
  });
}

void OVApplicationOptionsCell::setModel(const std::shared_ptr<OVApplicationOptionsDataModel>& m) {
  model = m;
  titleLabel->setText(m ? m->title : "");
  iconImageView->setImage(m ? m->image : nullptr);
  const bool hasAvatar = m && (m->avatar || !m->avatarUrl.empty());
  avatarImageView->setHidden(!hasAvatar);
  dotView->setHidden(!hasAvatar);
  if (!hasAvatar) return;
  if (m->avatar)
    avatarImageView->setImage(m->avatar);
  else
    ov_setImageWithURL(avatarImageView, m->avatarUrl, ui::Image::named("icon_avatar_default"));
}

void OVApplicationOptionsCell::setBlackStyle(bool black) {
  blackStyle = black;
  auto& theme = OVApplicationThemeManager::sharedManager();
  titleLabel->setTextColor(black ? ui::Color::whiteColor() : theme.titleColor_new);
  contentView()->setBackgroundColor(black ? colorWithHexStringOrClear("414969") : theme.backgroundColor);
}
