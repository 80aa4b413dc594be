#include "ADVISORY/VW/OVAdvisoryFooterView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIView+LSCore.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

// The card's part, the page colour around it, and a centred title-then-image button running the
// owner's block.
template <class Footer>
void build(Footer& footer, double height, const ui::Rect& card, const char* title, const char* image) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  footer.setFrame({{0, 0}, {OVBasePopup::shorterScreenSide(), height}});
  footer.setBackgroundColor(theme.backgroundColor_new);
  footer.container = std::make_shared<ui::View>(card);
  footer.container->setBackgroundColor(theme.backgroundColor);
  footer.addSubview(footer.container);
  std::weak_ptr<Footer> weak = std::static_pointer_cast<Footer>(footer.shared_from_this());
  footer.button = ov_buttonInitWithTitle(OVLocalizedString(title), theme.titleColor_new, ui::Font::systemFont(14),
                                         [weak](ui::Button&) {
                                           auto self = weak.lock();
                                           if (self && self->block) self->block();
                                         });
  footer.button->setImage(ui::Image::named(image));
  footer.button->sizeToFit();
  footer.button->setCenter({card.size.width / 2, card.size.height / 2});
  footer.container->addSubview(footer.button);
}

// On every layout pass: the title left of the image, the pair centred, 5 points apart.
void titleThenImage(const std::shared_ptr<ui::Button>& button) {
  if (!button) return;
  button->layoutIfNeeded();
  mx_horizontalCenterTitleAndImage(*button, 5);
}

}  // namespace

std::shared_ptr<OVAdvisoryFooterView> OVAdvisoryFooterView::init() {
  auto footer = std::make_shared<OVAdvisoryFooterView>();
  const double width = OVBasePopup::shorterScreenSide();
  build(*footer, 55, {{12, 0}, {width - 24, 43}}, "Message_Fold", "icon_message_fold");
  mx_addRoundedCorners(*footer->container, ui::CornerBottomLeft | ui::CornerBottomRight, {8, 8});
  return footer;
}

void OVAdvisoryFooterView::layoutSubviews() {
  ui::View::layoutSubviews();
  titleThenImage(button);
}

std::shared_ptr<OVAdvisoryFoldFooterView> OVAdvisoryFoldFooterView::init() {
  auto footer = std::make_shared<OVAdvisoryFoldFooterView>();
  const double width = OVBasePopup::shorterScreenSide();
  build(*footer, 64, {{12, 6}, {width - 24, 46}}, "Message_Unfold", "icon_message_unfold");
  footer->container->setCornerRadius(8);
  footer->badgeView = std::make_shared<ui::View>();
  footer->badgeView->setBackgroundColor(colorWithHexStringOrClear("EF3D3D"));
  footer->badgeView->setCornerRadius(3.5);
  const ui::Rect b = footer->button->frame();
  footer->badgeView->setFrame({{b.origin.x - 10 - 7, 46 / 2.0 - 3.5}, {7, 7}});
  footer->container->addSubview(footer->badgeView);
  return footer;
}

void OVAdvisoryFoldFooterView::layoutSubviews() {
  ui::View::layoutSubviews();
  titleThenImage(button);
}
