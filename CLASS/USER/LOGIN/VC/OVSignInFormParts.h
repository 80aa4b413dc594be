#pragma once
// Pieces the password-reset screens share: the large left-aligned title under the bar, and the
// left bar button that pops the screen. Main thread only.

#include "UIKit/UIKitForward.h"

#include <functional>
#include <memory>
#include <string>

// The top of the log-in and registration pages, which show no navigation bar: a full-screen
// scroll view with a content view as tall as the screen's longer side, the header picture, the
// back button at the left, `link` at the right on the back button's line, and the bold title
// under the (hidden) logo.
struct OVSignInPage {
  std::shared_ptr<ui::ScrollView> scrollView;
  std::shared_ptr<ui::View> content;
  std::shared_ptr<ui::Label> title;
};
OVSignInPage OVBuildSignInPage(ui::ViewController& screen, const std::shared_ptr<ui::Button>& back,
                               const std::shared_ptr<ui::Button>& link, const std::string& title);
// The back button of those pages: "icon_back" tinted in the title colour.
std::shared_ptr<ui::Button> OVSignInBackButton();
// The page's filled submit button titled `title`, named `accessibilityLabel`, running `action`.
std::shared_ptr<ui::Button> OVSignInSubmitButton(const std::string& title, const std::string& accessibilityLabel,
                                                 std::function<void()> action);
// The link to the other page ("Register" on the log-in page, "Login" on the registration page).
std::shared_ptr<ui::Button> OVSignInSwitchButton(const std::string& title, std::function<void()> action);

// 24-point semibold title 24 from the left and 54 from the top of the screen's view, 28 high.
std::shared_ptr<ui::Label> OVAddFormTitle(ui::ViewController& screen, const std::string& text);
// An image bar button that pops the screen.
void OVSetPopLeftBarButton(ui::ViewController& screen, const std::string& imageName, bool tinted);
