#include "ADVISORY/VW/NEW/OVAdvisoryManageGroupTableCell.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"

OV_REGISTER_TABLE_CELL(OVAdvisoryManageGroupTableCell);

void OVAdvisoryManageGroupTableCell::qrn_onInitViews() {
  OVApplicationBaseContainerTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  contentView()->setBackgroundColor(colorWithHexStringOrClear("efefef"));
  const double w = container->frame().size.width, h = rowHeight();
  sortImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_chat_sort"));
  sortImageView->setFrame({{16, (h - 18) / 2}, {18, 18}});
  container->addSubview(sortImageView);
  editButton = std::make_shared<ui::ImageView>(ui::Image::named("icon_chat_more_gray"));
  editButton->setFrame({{w - 22 - 16, (h - 16) / 2}, {16, 16}});
  editButton->setUserInteractionEnabled(false);
  container->addSubview(editButton);
  const double left = 16 + 18 + 13;
  titleLabel = std::make_shared<ui::Label>(ui::Rect{{left, (h - 20) / 2}, {w - 22 - 16 - 15 - left, 20}});
  titleLabel->setFont(ui::Font::systemFont(16));
  titleLabel->setTextColor(theme.titleColor_new);
  container->addSubview(titleLabel);
  // Taps fall through to the row.
  container->setUserInteractionEnabled(false);
}

void OVAdvisoryManageGroupTableCell::setModel(std::shared_ptr<OVIMCategoryInfoModel> folder) {
  model = std::move(folder);
  if (model) titleLabel->setText(model->name);
}
