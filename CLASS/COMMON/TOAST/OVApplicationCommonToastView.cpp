#include "COMMON/TOAST/OVApplicationCommonToastView.h"

#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+Clearance.h"
#include "CATEGORY/UIView+Style.h"
#include "COMMON/POPUP/OVPopupParts.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"

#include <algorithm>
#include <cmath>

namespace {
double shorterSide() {
  const ui::Size size = ui::Screen::mainScreen().size();
  return std::min(size.width, size.height);
}

// A left-aligned label wrapped to `width` at (x, y), as high as its text.
std::shared_ptr<ui::Label> wrappedLabel(const std::string& text, const ui::Font& font, const ui::Color& color, double x,
                                        double y, double width) {
  auto label = labelWithText(text, font, color, ui::TextAlignment::Left);
  label->setNumberOfLines(0);
  label->setFrame({{x, y}, {width, ovpopup::textHeight(text, font, width)}});
  return label;
}
}  // namespace

std::shared_ptr<OVApplicationCommonToastView> OVApplicationCommonToastView::viewWithTitle(std::string title,
                                                                                         std::string subtitle,
                                                                                         std::function<void()> tapBlock) {
  auto toast = std::make_shared<OVApplicationCommonToastView>();
  toast->initWithTitle(std::move(title), std::move(subtitle), std::move(tapBlock));
  return toast;
}

void OVApplicationCommonToastView::initWithTitle(std::string title, std::string subtitle,
                                                 std::function<void()> tapBlock) {
  title_ = std::move(title);
  subtitle_ = std::move(subtitle);
  block = std::move(tapBlock);
  p_setupViews();
}

double OVApplicationCommonToastView::restingY(const ui::Window& window) const {
  const ui::Rect card = container->frame();
  return ov_noticeFrame(window, card, this).minY() - card.minY();
}

void OVApplicationCommonToastView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double s = shorterSide();
  const double textX = 20 + 22 + 15;
  const double textWidth = s - 102;

  container = std::make_shared<ui::View>();
  container->setBackgroundColor(theme.backgroundColor);
  setCorner(*container, 5);
  addSubview(container);

  titleLabel = wrappedLabel(title_, ui::Font::systemFont(18, ui::FontWeight::Semibold), theme.titleColor_new, textX, 15,
                            textWidth);
  container->addSubview(titleLabel);
  subtitleLabel = wrappedLabel(subtitle_, ui::Font::systemFont(14), theme.subTitleColor_new, textX,
                               titleLabel->frame().maxY() + 3, textWidth);
  container->addSubview(subtitleLabel);

  const double cardHeight = subtitleLabel->frame().maxY() + 15;
  container->setFrame({{15, 15}, {s - 30, cardHeight}});

  imageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_checkmark"));
  imageView->setFrame({{20, (cardHeight - 22) / 2}, {22, 22}});
  container->addSubview(imageView);

  const double height = cardHeight + 30;
  setFrame({{0, ui::Screen::mainScreen().size().height}, {s, height}});

  auto weak = foundation::weakSelf(this);
  ov_addActionWithClosure(*this, [weak] {
    if (auto self = weak.lock()) self->tap();
  });
}

void OVApplicationCommonToastView::layoutSubviews() {
  ui::View::layoutSubviews();
  makeShadowWithColor(*container, ui::Color::black().withAlpha(0.08), 5, {0, 0}, 1);
}

void OVApplicationCommonToastView::show() {
  ui::Window* window = ui::Application::sharedApplication().keyWindow();
  if (!window) return;
  ui::Rect start = frame();
  start.origin.y = window->bounds().maxY();
  setFrame(start);
  window->addSubview(shared_from_this());
  auto weak = foundation::weakSelf(this);
  double y = restingY(*window);
  // With no band free, the list under the card makes room while the toast shows.
  const ui::Rect card = container->frame().offsetBy(frame().minX(), y);
  if (ov_makeRoomUnderNotice(shared_from_this(), card)) y = restingY(*window);
  ui::animateWithSpring(kInDuration, 0, 0.7, 0, 0, [this, y] {
    ui::Rect f = frame();
    f.origin.y = y;
    setFrame(f);
  }, [weak](bool) {
    auto self = weak.lock();
    if (!self) return;
    // Shown as a screen was pushed or popped, its band may have moved under the new page.
    self->p_replace();
    ov_keepNoticePlaced(self, [](ui::View& view) { static_cast<OVApplicationCommonToastView&>(view).p_replace(); });
    dispatch::main().after(kStay, [weak] {
      if (auto self = weak.lock()) self->dismiss();
    });
  });
}

void OVApplicationCommonToastView::p_replace() {
  ui::Window* shown = window();
  if (leaving_ || !shown) return;
  const double y = restingY(*shown);
  if (std::abs(y - frame().minY()) < 0.5) return;
  ui::animate(kOutDuration, 0, 0, [this, y] {
    ui::Rect f = frame();
    f.origin.y = y;
    setFrame(f);
  }, nullptr);
}

void OVApplicationCommonToastView::dismiss() {
  leaving_ = true;
  auto self = shared_from_this();
  const double below = window() ? window()->bounds().maxY() : ui::Screen::mainScreen().size().height;
  ui::animate(kOutDuration, 0, 0, [this, below] {
    ui::Rect f = frame();
    f.origin.y = below;
    setFrame(f);
  }, [self](bool) { self->removeFromSuperview(); });
}
