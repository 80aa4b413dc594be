#include "Host/HeadlessHost.h"

#include "Foundation/ManualClock.h"
#include "Foundation/RunLoop.h"
#include "Host/KeyboardCover.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Text/FirstResponder.h"
#include "UIKit/Text/Keyboard.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Text/TextInput.h"
#include "UIKit/Gestures/TouchDispatcher.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Application/Window.h"

#include <algorithm>
#include <vector>

namespace host {

namespace {

bool names(const ui::View& v, std::string_view name) {
  if (v.accessibilityIdentifier() == name) return true;
  if (!v.accessibilityLabel().empty()) return v.accessibilityLabel() == name;
  if (auto label = dynamic_cast<const ui::Label*>(&v)) return label->text() == name;
  if (auto button = dynamic_cast<const ui::Button*>(&v)) return button->currentTitle() == std::string(name);
  return false;
}

// Whether the view's centre shows: inside the root and every clipping view above it (a row
// scrolled under a bar's edge is not there for a finger).
bool centreShows(const ui::View& v) {
  const ui::Rect b = v.bounds();
  const ui::Point centre{b.midX(), b.midY()};
  for (auto a = v.superview(); a; a = a->superview())
    if (a->clipsToBounds() || !a->superview())
      if (!a->bounds().contains(v.convertPointTo(centre, a.get()))) return false;
  return true;
}

// A view before what it contains (a button before its title label); among siblings front to
// back, as later subviews cover earlier ones.
ui::ViewPtr findIn(const ui::ViewPtr& v, std::string_view name) {
  if (v->isHidden() || v->alpha() <= 0.01) return nullptr;
  if (names(*v, name) && centreShows(*v)) return v;
  const auto& subviews = v->subviews();
  for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
    if (auto found = findIn(*it, name)) return found;
  return nullptr;
}

// Splits UTF-8 into characters (code points); a stray byte stands alone.
std::vector<std::string_view> characters(std::string_view text) {
  std::vector<std::string_view> out;
  for (size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    n = std::min(n, text.size() - i);
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

ui::ViewPtr findVisibleView(ui::View& root, std::string_view name) {
  return findIn(root.shared_from_this(), name);
}

HeadlessHost::HeadlessHost(Options options) : kind_(options.clock) {
  if (kind_ == HostClock::Manual) {
    manual_ = std::make_shared<foundation::ManualClock>();
    previousClock_ = foundation::Clock::setCurrent(manual_);
  }
  if (options.screen) {
    ui::Screen::setMainScreen(*options.screen);
    screenChanged_ = true;
  }
  auto& app = application();
  if (!app.isLaunched()) app.launch();
  window_ = std::make_shared<ui::Window>();
  window_->makeKeyAndVisible();
  app.becomeActive();
  touches_ = std::make_unique<ui::TouchInjector>(window_->touchDispatcher(), [this](double s) { wait(s); });
  if (kind_ == HostClock::Real) touches_->stampTouchesOnTheirSchedule();
  settle();
}

HeadlessHost::~HeadlessHost() {
  touches_.reset();
  window_->resignVisible();
  window_->setRootViewController(nullptr);
  window_.reset();
  if (manual_) {
    // What is still scheduled was timed on the manual clock.
    foundation::RunLoop::main().removeAllWork();
    foundation::Clock::setCurrent(previousClock_);
  }
  if (screenChanged_) ui::Screen::setMainScreen({});
}

ui::Application& HeadlessHost::application() { return ui::Application::sharedApplication(); }

void HeadlessHost::show(std::shared_ptr<ui::ViewController> root) {
  window_->setRootViewController(std::move(root));
  window_->layoutIfNeeded();
  settle();
}

void HeadlessHost::wait(double seconds) {
  if (seconds <= 0) return settle();
  if (manual_) manual_->advance(seconds);
  else foundation::RunLoop::main().runFor(seconds);
}

void HeadlessHost::settle() { foundation::RunLoop::main().runPending(); }

bool typeIntoFirstResponder(std::string_view text) {
  if (!dynamic_cast<ui::TextInput*>(ui::FirstResponder::current().get())) return false;
  for (auto c : characters(text)) ui::Keyboard::shared().type(std::string(c));
  foundation::RunLoop::main().runPending();
  return true;
}

bool HeadlessHost::typeText(std::string_view text) { return typeIntoFirstResponder(text); }

ui::ViewPtr HeadlessHost::findView(std::string_view name) const { return findVisibleView(*window_, name); }

bool HeadlessHost::renderToPng(const std::string& path, double scale) {
  settle();
  return writeScreenPng(*window_, path, scale);
}

}  // namespace host
