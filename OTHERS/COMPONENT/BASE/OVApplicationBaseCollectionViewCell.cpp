#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"

#include "RUNINFO/OVApplicationThemeManager.h"

void OVApplicationBaseCollectionViewCell::buildViews() {
  ui::CollectionViewCell::buildViews();
  qrn_onInitViews();
}

void OVApplicationBaseCollectionTextCell::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  contentView()->setBackgroundColor(theme.backgroundColor);
  contentView()->setCornerRadius(4);
  contentView()->setClipsToBounds(true);
  label = std::make_shared<ui::Label>();
  label->setFont(ui::Font::systemFont(14));
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setTextColor(theme.titleColor_new);
  contentView()->addSubview(label);
}

void OVApplicationBaseCollectionTextCell::layoutSubviews() {
  OVApplicationBaseCollectionViewCell::layoutSubviews();
  label->setFrame(contentView()->bounds());
}

void OVApplicationBaseTableViewHeaderFooterView::buildViews() {
  ui::TableViewHeaderFooterView::buildViews();
  p_setupViews();
}
