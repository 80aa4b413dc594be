#include "COMMON/POPUP/OVBottomSheetCells.h"

#include "CATEGORY/UILabel+Category.h"
#include "COMMON/POPUP/OVPopupParts.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"

#include <algorithm>

OV_REGISTER_TABLE_CELL(ZUDBottomSheetSelectCell);
OV_REGISTER_TABLE_CELL(ZUDBottomSheetImageCell);

namespace {

// The row's title at its own size from x, cut to `room`, centred in the row's height.
void placeTitle(ui::Label& label, double x, double room, double rowHeight) {
  label.sizeToFit();
  const ui::Size size = label.bounds().size;
  label.setFrame({{x, (rowHeight - size.height) / 2}, {std::min(std::max(0.0, room), size.width), size.height}});
}

}  // namespace

void ZUDBottomSheetSelectCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  titleLabel = labelWithText("", ui::Font::systemFont(14), ui::TextAlignment::Left);
  titleLabel->setTextColor(theme.titleColor_new);
  contentView()->addSubview(titleLabel);
  selectedImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_share_checkmark"));
  contentView()->addSubview(selectedImageView);
}

void ZUDBottomSheetSelectCell::layoutSubviews() {
  OVApplicationBaseTableViewCell::layoutSubviews();
  const double padding = OVApplicationThemeManager::sharedManager().xPadding;
  const ui::Rect b = contentView()->bounds();
  selectedImageView->setFrame({{b.width() - padding - 16, (b.height() - 16) / 2}, {16, 16}});
  placeTitle(*titleLabel, padding, selectedImageView->frame().minX() - padding - padding, b.height());
}

void ZUDBottomSheetSelectCell::setModel(std::shared_ptr<OVApplicationBottomSheetSelectModel> item) {
  model = std::move(item);
  if (!model) return;
  auto& theme = OVApplicationThemeManager::sharedManager();
  titleLabel->setText(model->title);
  selectedImageView->setHidden(!model->selected);
  titleLabel->setTextColor(model->selected ? theme.mainTextColor : theme.titleColor_new);
  contentView()->setBackgroundColor(model->selected ? ovpopup::hexColor("F5FBFF") : theme.backgroundColor);
  setNeedsLayout();
}

void ZUDBottomSheetImageCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  iconImageView = std::make_shared<ui::ImageView>();
  contentView()->addSubview(iconImageView);
  titleLabel = labelWithText("", ui::Font::systemFont(16), theme.titleColor_new, ui::TextAlignment::Left);
  contentView()->addSubview(titleLabel);
}

void ZUDBottomSheetImageCell::layoutSubviews() {
  OVApplicationBaseTableViewCell::layoutSubviews();
  const ui::Rect b = contentView()->bounds();
  iconImageView->setFrame({{15, (b.height() - 20) / 2}, {20, 20}});
  const double x = iconImageView->frame().maxX() + 12;
  placeTitle(*titleLabel, x, b.width() - x, b.height());
}

void ZUDBottomSheetImageCell::setModel(std::shared_ptr<OVApplicationBottomSheetImageModel> item) {
  model = std::move(item);
  if (!model) return;
  titleLabel->setText(model->title);
  iconImageView->setImage(model->image);
  titleLabel->setTextColor(model->textColor.value_or(OVApplicationThemeManager::sharedManager().titleColor_new));
  setNeedsLayout();
}
