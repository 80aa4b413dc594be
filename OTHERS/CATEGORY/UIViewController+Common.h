#pragma once
// Screen helpers: right and back bar buttons with a block, opening the share screens, and taking
// screens out of the navigation stack without animation. Main thread only.

#include "CATEGORY/UIButton+Common.h"
#include "UIKit/Controllers/NavigationController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

std::shared_ptr<ui::Button> ov_addRightNormalButtonWithText(ui::ViewController& screen, const std::string& title,
                                                            OVButtonBlock block);
// An icon alone says nothing to a screen reader: `label` names what it does.
std::shared_ptr<ui::Button> ov_addRightNormalButtonWithImage(ui::ViewController& screen, ui::ImagePtr image,
                                                             const std::string& label, OVButtonBlock block);
void ov_addBackLineButtonWithClosure(ui::ViewController& screen, OVButtonBlock block);

// Sharing ---
// Fetches the image (only an "http"/"https" address; anything else does nothing at all) under the
// loading HUD, then shares the link with it, or without it when the fetch failed. Nothing happens
// once the screen is gone.
void ov_shareSocialWithTitleImageUrl(ui::ViewController& screen, const std::string& title,
                                     const std::optional<std::string>& imageUrl, const std::string& link);
// Presents the share-a-link screen, without animation.
void ov_shareSocialWithTitle(ui::ViewController& screen, const std::string& title, ui::ImagePtr image,
                             const std::string& link);
// Presents the share-a-snapshot screen for the view, without animation.
void ov_showShareWithSnapView(ui::ViewController& screen, ui::ViewPtr snapView);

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

