#include "CHAT/VW/MORE/OVIMHeadImageView.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"

std::shared_ptr<OVIMHeadImageView> OVIMHeadImageView::create() {
  auto view = std::make_shared<OVIMHeadImageView>();
  view->setBackgroundColor(colorWithHexStringOrClear("f0f0f0"));
  view->setClipsToBounds(true);
  auto image = std::make_shared<ui::ImageView>();
  image->setClipsToBounds(true);
  image->setContentMode(ui::ContentMode::ScaleAspectFill);
  view->addSubview(image);
  view->imageView_ = image;
  return view;
}

void OVIMHeadImageView::setColor(const ui::Color& color, double bording) {
  setBackgroundColor(color);
  bordering = bording;
  setNeedsLayout();
}

void OVIMHeadImageView::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Size s = bounds().size;
  setCornerRadius(s.width / 2);
  if (auto image = imageView()) {
    const ui::Size inner{s.width - bordering, s.height - bordering};
    image->setFrame({(s.width - inner.width) / 2, (s.height - inner.height) / 2, inner.width, inner.height});
    image->setCornerRadius(inner.width / 2);
  }
}
