#include "CATEGORY/UIViewController+Common.h"

#include "CATEGORY/NSString+Common.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Image.h"

std::shared_ptr<ui::Button> ov_addRightNormalButtonWithText(ui::ViewController& screen, const std::string& title,
                                                            OVButtonBlock block) {
  auto button = ov_buttonInitWithTitle(title, OVApplicationThemeManager::sharedManager().mainColor,
                                       ui::Font::systemFont(15, ui::FontWeight::Semibold), std::move(block));
  button->sizeToFit();
  screen.navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(button));
  return button;
}

std::shared_ptr<ui::Button> ov_addRightNormalButtonWithImage(ui::ViewController& screen, ui::ImagePtr image,
                                                             OVButtonBlock block) {
  auto button = std::make_shared<ui::Button>();
  button->setImage(std::move(image));
  if (block) ov_addEvent(*button, ui::ControlEventTouchUpInside, std::move(block));
  screen.navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(button));
  return button;
}

void ov_addBackLineButtonWithClosure(ui::ViewController& screen, OVButtonBlock block) {
  auto button = std::make_shared<ui::Button>();
  button->setImage(ui::Image::named("icon_back_line"));
  if (block) ov_addEvent(*button, ui::ControlEventTouchUpInside, std::move(block));
  screen.navigationItem()->setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(button));
}

void removeCurrentInStack(ui::ViewController& screen) {
  auto* nav = screen.navigationController();
  if (!nav) return;
  std::vector<ui::ViewControllerPtr> kept;
  for (const auto& c : nav->viewControllers())
    if (c.get() != &screen) kept.push_back(c);
  nav->setViewControllers(std::move(kept), false);
}

std::vector<OVShareRequestStandIn>& sharesStandIn() {
  static std::vector<OVShareRequestStandIn> shares;
  return shares;
}

void ov_shareSocialWithTitle(const ui::ViewControllerPtr&, const std::string& title, const std::string& imageUrl,
                             const std::string& link) {
  if (!isEffective(std::optional<std::string>(imageUrl))) return;
  sharesStandIn().push_back({title, imageUrl, link});
}
