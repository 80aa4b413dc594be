#include "COMPONENT/SMALLVIEW/OVApplicationEmptyCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "CATEGORY/UILabel+Category.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVApplicationEmptyCell);

namespace {
constexpr double kImageWidth = 123, kImageHeight = 131, kTipHeight = 18;
}

void OVApplicationEmptyCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  container = std::make_shared<ui::View>();
  contentView()->addSubview(container);
  imageView = std::make_shared<ui::ImageView>(ui::Image::named("zud_load_nodata"));
  imageView->setContentMode(ui::ContentMode::ScaleAspectFit);
  container->addSubview(imageView);
  tipLabel = labelWithText(OVLocalizedString("Load_Tip_Empty"), ui::Font::systemFont(14),
                           OVApplicationThemeManager::sharedManager().titleColor.withAlpha(0.5), ui::TextAlignment::Center);
  container->addSubview(tipLabel);
}

void OVApplicationEmptyCell::layoutSubviews() {
  OVApplicationBaseTableViewCell::layoutSubviews();
  // The container is as wide as the wider part and as high as both; the cell centres it.
  const double width = std::max(kImageWidth, tipLabel->sizeThatFits({1e6, kTipHeight}).width);
  const ui::Rect b = contentView()->bounds();
  container->setFrame({{(b.width() - width) / 2, (b.height() - kImageHeight - kTipHeight) / 2},
                       {width, kImageHeight + kTipHeight}});
  imageView->setFrame({{(width - kImageWidth) / 2, 0}, {kImageWidth, kImageHeight}});
  tipLabel->setFrame({{0, kImageHeight}, {width, kTipHeight}});
}
