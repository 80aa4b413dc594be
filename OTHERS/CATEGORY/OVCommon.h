#pragma once
// Class-level helpers any code can call without holding a screen: the screen now on top and its
// navigation stack, popping back to a screen of a kind, masking of names and phones, the
// important-text marks "{{" "}}", GIF frames, the number font, the application's name and icon,
// and colour mixing. No state; main thread only.

#include "UIKit/Drawing/Color.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/ViewController.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class OVCommon {
 public:
  OVCommon() = delete;

  // Screens ---
  // Down from the key window's root: selected tab, top of a stack, what is presented, the last
  // child of a split screen. None without a window, or at a tab bar without selection or an
  // empty stack.
  static ui::ViewControllerPtr currentViewController();
  static ui::NavigationController* currentNavigationViewController();
  // Pops the current stack, animated, to its lowest screen of kind T (or a subclass).
  template <class T>
  static void popToType() {
    popToMatching([](const ui::ViewController& c) { return dynamic_cast<const T*>(&c) != nullptr; });
  }
  static void popToMatching(const std::function<bool(const ui::ViewController&)>& isOfType);

  // Masking (counted in characters a person sees) ---
  // Each space-separated word: its first character, then one "*" per further character.
  static std::string nameMarkedFormatterWith(std::string_view name);
  // The part after the last "-"; from 7 characters on its first 3, "****" and its last 4.
  static std::string phoneMarkedFormatterWith(std::string_view phone);

  // Important-text marks ---
  // The text inside each "{{...}}" (one line, at least one character), left to right.
  static std::vector<std::string> findImportantTextIn(std::string_view text);
  // Every "{{" and "}}" removed, paired or not.
  static std::string removeImportantTagIn(std::string_view text);

  // Resources ---
  // The frames of the image file at `path` at the screen's scale; empty when unreadable.
  static std::vector<ui::ImagePtr> imagesFrom(const std::string& path);
  // The named font, else the system font of that size.
  static ui::Font numberFontWithFontName(const std::string& name, double size);
  // "CFBundleDisplayName", else the built-in name.
  static std::string appName();
  // The last of the bundle's primary icon files; none when the bundle lists none.
  static ui::ImagePtr appLogo();

  // Colours ---
  // Channel-wise (1 - t) * a + t * b on whole 0-255 steps, alpha 1; t is not clamped.
  static ui::Color lerpWith(const ui::Color& a, const ui::Color& b, double t);
};
