#include "CATEGORY/UIView+ZUDHud.h"

#include "CATEGORY/UIView+Clearance.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Application/Window.h"

namespace {

ui::ViewPtr keyWindowView() {
  ui::Window* window = ui::Application::sharedApplication().keyWindow();
  return window ? std::static_pointer_cast<ui::View>(window->shared_from_this()) : nullptr;
}

void styleSpinner(ui::ProgressHUD& hud) {
  hud.setOffset({0, 0});  // a spinner holds the middle, even where a message passed below
  hud.spinner()->setColor(ui::Color::white(1));
  hud.setMode(hud.mode());  // the mode is kept: a message still showing stays a message
}

// A passing message or check mark rests where it hides none of the page, the navigation bar or
// the tab bar when the screen leaves room (in the middle it lay over card titles and rows).
// With no such band, the list under it makes room while it shows.
void placeOverBlankSpace(ui::ProgressHUD& hud) {
  hud.layoutIfNeeded();
  const ui::Rect box = hud.box()->frame();
  const double centred = (hud.bounds().height() - box.height()) / 2;
  const ui::Rect at = ov_noticeFrame(hud, box, &hud);
  hud.setOffset({0, at.minY() - centred});
  auto self = std::static_pointer_cast<ui::View>(hud.shared_from_this());
  if (ov_makeRoomUnderNotice(self, hud.convertRectTo(at, nullptr))) {
    hud.layoutIfNeeded();
    hud.setOffset({0, ov_noticeFrame(hud, box, &hud).minY() - centred});
  }
}

// Shown as a screen was pushed or popped, the message finds its band again under the new page; a
// spinner the HUD turned into since keeps the middle.
void keepOverBlankSpace(const std::shared_ptr<ui::ProgressHUD>& hud) {
  placeOverBlankSpace(*hud);
  ov_keepNoticePlaced(hud, [](ui::View& view) {
    auto& shown = static_cast<ui::ProgressHUD&>(view);
    if (shown.mode() != ui::ProgressHUD::Mode::Indeterminate) placeOverBlankSpace(shown);
  });
}

}  // namespace

std::shared_ptr<ui::ProgressHUD> hudForView(const ui::ViewPtr& view) {
  if (!view) return nullptr;
  if (auto hud = ui::ProgressHUD::forView(*view)) return hud;
  auto hud = ui::ProgressHUD::showAddedTo(view, true);
  hud->box()->setBackgroundColor(ui::Color::black().withAlpha(0.8));
  return hud;
}

void ov_showHUDLoading(const ui::ViewPtr& view) {
  auto hud = hudForView(view);
  if (!hud) return;
  hud->label()->setText(OVLocalizedString("Load_Loading"));
  hud->label()->setTextColor(ui::Color::white(1));
  styleSpinner(*hud);
}

void ov_showHUDLoading(const ui::ViewPtr& view, const std::optional<std::string>& text) {
  auto hud = hudForView(view);
  if (!hud) return;
  styleSpinner(*hud);
  if (text) {
    hud->label()->setText(*text);
    hud->label()->setTextColor(ui::Color::white(1));
  }
}

void ov_showHUDMessage(const ui::ViewPtr& view, const std::string& text) {
  auto hud = hudForView(view);
  if (!hud) return;
  hud->setMode(ui::ProgressHUD::Mode::Text);
  auto& label = *hud->label();
  label.setText(text);
  label.setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
  label.setTextColor(ui::Color::white(1));
  label.setNumberOfLines(0);
  label.setAdjustsFontSizeToFitWidth(true);
  hud->setMargin(13);
  hud->box()->setCornerRadius(4);
  hud->box()->setClipsToBounds(true);
  keepOverBlankSpace(hud);
  hud->hideAnimatedAfterDelay(true, kHUDMessageDuration);
}

void ov_showHUDSuccess(const ui::ViewPtr& view, const std::optional<std::string>& text) {
  auto hud = hudForView(view);
  if (!hud) return;
  hud->setMode(ui::ProgressHUD::Mode::CustomView);
  if (auto mark = ui::Image::named("hud_CheckMark")) hud->customView()->setImage(mark->tinted(ui::Color::white(1)));
  hud->setSquare(true);
  if (text) {
    hud->label()->setText(*text);
    hud->label()->setTextColor(ui::Color::white(1));
  }
  keepOverBlankSpace(hud);
  hud->hideAnimatedAfterDelay(true, kHUDMessageDuration);
}

void ov_dismissHUDLoading(const ui::ViewPtr& view) { ov_dismissHUDLoadingAnimated(view, false); }

void ov_dismissHUDLoadingAnimated(const ui::ViewPtr& view, bool animated) {
  if (!view) return;
  if (auto hud = ui::ProgressHUD::forView(*view)) hud->hideAnimated(animated);
}

void ov_showHUDMessage(const std::string& text) {
  if (auto window = keyWindowView()) ov_showHUDMessage(window, text);
}

void ov_showHUDSuccess(const std::optional<std::string>& text) {
  if (auto window = keyWindowView()) ov_showHUDSuccess(window, text);
}

void ov_dismissHUDLoading() {
  if (auto window = keyWindowView()) ov_dismissHUDLoading(window);
}
