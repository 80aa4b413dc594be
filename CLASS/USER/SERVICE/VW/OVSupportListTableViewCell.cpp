#include "USER/SERVICE/VW/OVSupportListTableViewCell.h"

#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UILabel+Category.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "RUNINFO/OVSupportModel.h"

void OVSupportListTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  using A = ui::LayoutAttribute;
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  iconImageView = std::make_shared<ui::ImageView>();
  nameLabel = labelWithText("", ui::Font::systemFont(15), theme.titleColor, ui::TextAlignment::Left);
  infoLabel = labelWithText("", ui::Font::systemFont(12), theme.subTitleColor, ui::TextAlignment::Left);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{iconImageView, nameLabel, infoLabel}) content->addSubview(v);
  ui::makeConstraints(*iconImageView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(13);
    m.top().equalTo(10);
    m.bottom().equalTo(-10);
    m.width().equalTo(48);
    m.height().equalTo(48);
  });
  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(iconImageView, A::Right)).offset(10);
    m.right().equalTo(-30);
    m.top().equalTo(ui::anchor(iconImageView, A::Top));
    m.bottom().equalTo(ui::anchor(iconImageView, A::CenterY));
  });
  ui::makeConstraints(*infoLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(nameLabel, A::Left));
    m.right().equalTo(ui::anchor(nameLabel, A::Right));
    m.top().equalTo(ui::anchor(nameLabel, A::Bottom)).offset(3);
  });
}

void OVSupportListTableViewCell::setServiceModel(const std::shared_ptr<OVSupportModel>& model) {
  if (!model) return;
  ov_setImageWithURL(iconImageView, model->icon);
  nameLabel->setText(model->u_title());
  infoLabel->setText(model->u_subtitle());
}
