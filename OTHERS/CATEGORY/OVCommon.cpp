#include "CATEGORY/OVCommon.h"

#include "CATEGORY/NSString+Common.h"

#include "Foundation/Bundle.h"
#include "Foundation/ICUText.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/SplitViewController.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Application/Window.h"

#include <unicode/regex.h>

#include <cmath>
#include <map>
#include <mutex>

using foundation::fromICUString;
using foundation::toICUString;

namespace {

std::vector<std::string> characters(std::string_view text) { return userPerceivedCharacters(text); }

std::string join(const std::vector<std::string>& parts, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to; ++i) out += parts[i];
  return out;
}

std::string removeAll(std::string text, std::string_view what) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
  return text;
}

}  // namespace

ui::ViewControllerPtr OVCommon::currentViewController() {
  ui::Window* window = ui::Application::sharedApplication().keyWindow();
  if (!window) return nullptr;
  ui::ViewControllerPtr candidate = window->rootViewController();
  // Each step goes one level down or across a presentation, so a real tree ends; the bound only
  // guards against a controller graph that loops.
  for (int steps = 0; candidate && steps < 256; ++steps) {
    if (auto* tab = dynamic_cast<ui::TabBarController*>(candidate.get())) {
      candidate = tab->selectedViewController();
    } else if (auto* nav = dynamic_cast<ui::NavigationController*>(candidate.get())) {
      candidate = nav->topViewController();
    } else if (auto presented = candidate->presentedViewController()) {
      candidate = presented;
    } else if (auto* split = dynamic_cast<ui::SplitViewController*>(candidate.get());
               split && !split->viewControllers().empty()) {
      candidate = split->viewControllers().back();
    } else {
      return candidate;
    }
  }
  return nullptr;
}

ui::NavigationController* OVCommon::currentNavigationViewController() {
  const auto current = currentViewController();
  return current ? current->navigationController() : nullptr;
}

void OVCommon::popToMatching(const std::function<bool(const ui::ViewController&)>& isOfType) {
  ui::NavigationController* nav = currentNavigationViewController();
  if (!nav) return;
  for (const auto& controller : nav->viewControllers()) {
    if (isOfType(*controller)) {
      nav->popToViewController(*controller, true);
      return;
    }
  }
}

std::string OVCommon::nameMarkedFormatterWith(std::string_view name) {
  std::string out;
  size_t start = 0;
  while (start <= name.size()) {
    const size_t space = std::min(name.find(' ', start), name.size());
    const auto word = characters(name.substr(start, space - start));
    if (!word.empty()) {
      if (!out.empty()) out += ' ';
      out += word.front() + std::string(word.size() - 1, '*');
    }
    start = space + 1;
  }
  return out;
}

std::string OVCommon::phoneMarkedFormatterWith(std::string_view phone) {
  if (const auto dash = phone.rfind('-'); dash != std::string_view::npos) phone = phone.substr(dash + 1);
  const auto chars = characters(phone);
  if (chars.size() < 7) return std::string(phone);
  return join(chars, 0, 3) + "****" + join(chars, chars.size() - 4, chars.size());
}

std::vector<std::string> OVCommon::findImportantTextIn(std::string_view text) {
  std::vector<std::string> found;
  UErrorCode status = U_ZERO_ERROR;
  static const std::unique_ptr<icu::RegexPattern> pattern(
      icu::RegexPattern::compile(icu::UnicodeString(u"\\{\\{(.+?)\\}\\}"), 0, status));
  if (!pattern) return found;
  const auto unicode = toICUString(text);
  status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(unicode, status));
  if (U_FAILURE(status)) return found;
  while (matcher->find(status) && U_SUCCESS(status)) found.push_back(fromICUString(matcher->group(1, status)));
  return found;
}

std::string OVCommon::removeImportantTagIn(std::string_view text) {
  return removeAll(removeAll(std::string(text), "{{"), "}}");
}

std::vector<ui::ImagePtr> OVCommon::imagesFrom(const std::string& path) {
  // Every list's pull-down spinner and every loading view plays the same few animations: they
  // share one decode while any of them is alive.
  static std::mutex mutex;
  static std::map<std::string, std::vector<std::weak_ptr<const ui::Image>>> shown;
  std::lock_guard lock(mutex);
  auto& kept = shown[path];
  std::vector<ui::ImagePtr> frames;
  for (const auto& frame : kept)
    if (auto alive = frame.lock()) frames.push_back(std::move(alive));
  if (!kept.empty() && frames.size() == kept.size()) return frames;
  frames = ui::Image::framesFromFile(path, ui::Screen::mainScreen().scale());
  kept.assign(frames.begin(), frames.end());
  return frames;
}

ui::Font OVCommon::numberFontWithFontName(const std::string& name, double size) {
  if (auto font = ui::Font::named(name, size)) return *font;
  return ui::Font::systemFont(size);
}

std::string OVCommon::appName() {
  if (auto name = foundation::Bundle::infoValue("CFBundleDisplayName")) return *name;
  return "Vorka Plent";
}

ui::ImagePtr OVCommon::appLogo() {
  // The bundle's information values carry no icon list here, so there is no icon to name.
  return nullptr;
}

ui::Color OVCommon::lerpWith(const ui::Color& a, const ui::Color& b, double t) {
  auto channel = [t](double first, double second) {
    const double x = std::trunc(first * 255), y = std::trunc(second * 255);
    return std::trunc((1 - t) * x + t * y) / 255;
  };
  return ui::Color::rgba(channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue), 1);
}
