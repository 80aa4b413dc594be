#pragma once
// Screen helpers: right and back bar buttons with a block, and taking screens out of the
// navigation stack without animation. Main thread only.

#include "CATEGORY/UIButton+Common.h"
#include "UIKit/NavigationController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

std::shared_ptr<ui::Button> ov_addRightNormalButtonWithText(ui::ViewController& screen, const std::string& title,
                                                            OVButtonBlock block);
std::shared_ptr<ui::Button> ov_addRightNormalButtonWithImage(ui::ViewController& screen, ui::ImagePtr image,
                                                             OVButtonBlock block);
void ov_addBackLineButtonWithClosure(ui::ViewController& screen, OVButtonBlock block);

// The stack without the screen; nothing when it is in none.
void removeCurrentInStack(ui::ViewController& screen);
// The stack without every other screen of kind T (subclasses included).
template <class T>
void removeClassInStackExceptSelfWithCls(ui::ViewController& screen) {
  auto* nav = screen.navigationController();
  if (!nav) return;
  std::vector<ui::ViewControllerPtr> kept;
  for (const auto& c : nav->viewControllers())
    if (c.get() == &screen || !dynamic_cast<const T*>(c.get())) kept.push_back(c);
  nav->setViewControllers(std::move(kept), false);
}

// Sharing (a stand-in until the share screen lands) ---

// With a usable image address, the share of title, image and link is recorded; without one
// nothing happens, as the real share screen does.
void ov_shareSocialWithTitle(const ui::ViewControllerPtr& controller, const std::string& title,
                             const std::string& imageUrl, const std::string& link);
struct OVShareRequestStandIn {
  std::string title;
  std::string imageUrl;
  std::string link;
};
// Stand-in only: every share opened, in order.
std::vector<OVShareRequestStandIn>& sharesStandIn();
