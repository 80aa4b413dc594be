#include "CATEGORY/UIViewController+Common.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/IMAGELOADER/OVImageDownloader.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "SHARE/VC/OVApplicationShareLinkViewController.h"
#include "SHARE/VC/OVApplicationShareSnapViewController.h"
#include "UIKit/Views/BarButtonItem.h"
#include "UIKit/Drawing/Image.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<ui::Button> ov_addRightNormalButtonWithText(ui::ViewController& screen, const std::string& title,
                                                            OVButtonBlock block) {
  auto button = ov_buttonInitWithTitle(title, OVApplicationThemeManager::sharedManager().mainTextColor,
                                       ui::Font::systemFont(15, ui::FontWeight::Semibold), std::move(block));
  button->sizeToFit();
  screen.navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(button));
  return button;
}

std::shared_ptr<ui::Button> ov_addRightNormalButtonWithImage(ui::ViewController& screen, ui::ImagePtr image,
                                                             const std::string& label, OVButtonBlock block) {
  auto button = std::make_shared<ui::Button>();
  button->setImage(std::move(image));
  button->setAccessibilityLabel(label);
  if (block) ov_addEvent(*button, ui::ControlEventTouchUpInside, std::move(block));
  screen.navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(button));
  return button;
}

void ov_addBackLineButtonWithClosure(ui::ViewController& screen, OVButtonBlock block) {
  auto button = std::make_shared<ui::Button>();
  button->setImage(ui::Image::named("icon_back_line"));
  button->setAccessibilityLabel(OVLocalizedString("Btn_Back"));
  if (block) ov_addEvent(*button, ui::ControlEventTouchUpInside, std::move(block));
  screen.navigationItem()->setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(button));
}

void ov_shareSocialWithTitleImageUrl(ui::ViewController& screen, const std::string& title,
                                     const std::optional<std::string>& imageUrl, const std::string& link) {
  if (!isEffective(imageUrl) || !OVImageDownloader::acceptsMessageURL(*imageUrl)) return;
  ov_showHUDLoading(screen.view());
  std::weak_ptr<ui::ViewController> weak = screen.weak_from_this();
  OVImageDownloader::sharedDownloader().downloadImageWithURL(*imageUrl, [weak, title, link](ui::ImagePtr image) {
    auto self = weak.lock();
    if (!self) return;
    ov_dismissHUDLoading(self->view());
    ov_shareSocialWithTitle(*self, title, std::move(image), link);
  });
}

void ov_shareSocialWithTitle(ui::ViewController& screen, const std::string& title, ui::ImagePtr image,
                             const std::string& link) {
  auto share = std::make_shared<OVApplicationShareLinkViewController>();
  share->titleText = title;
  share->image = std::move(image);
  share->link = link;
  screen.presentViewController(share, false);
}

void ov_showShareWithSnapView(ui::ViewController& screen, ui::ViewPtr snapView) {
  auto share = std::make_shared<OVApplicationShareSnapViewController>();
  share->snapView = std::move(snapView);
  screen.presentViewController(share, false);
}

void removeCurrentInStack(ui::ViewController& screen) {
  auto* nav = screen.navigationController();
  if (!nav) return;
  std::vector<ui::ViewControllerPtr> kept;
  for (const auto& c : nav->viewControllers())
    if (c.get() != &screen) kept.push_back(c);
  nav->setViewControllers(std::move(kept), false);
}

