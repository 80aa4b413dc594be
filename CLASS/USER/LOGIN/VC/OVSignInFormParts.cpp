#include "USER/LOGIN/VC/OVSignInFormParts.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Views/BarButtonItem.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

std::shared_ptr<ui::Label> OVAddFormTitle(ui::ViewController& screen, const std::string& text) {
  auto title = std::make_shared<ui::Label>();
  title->setText(text);
  title->setFont(ui::Font::systemFont(24, ui::FontWeight::Semibold));
  title->setTextColor(OVApplicationThemeManager::sharedManager().titleColor_new);
  screen.view()->addSubview(title);
  ui::makeConstraints(*title, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(24);
    m.top().equalTo(54);
    m.height().equalTo(28);
  });
  return title;
}

void OVSetPopLeftBarButton(ui::ViewController& screen, const std::string& imageName, bool tinted) {
  auto image = ui::Image::named(imageName);
  if (tinted) image = mx_imageTintedWithColor(image, OVApplicationThemeManager::sharedManager().titleColor_new);
  std::weak_ptr<ui::ViewController> weak = screen.shared_from_this();
  auto item = std::make_shared<ui::BarButtonItem>(image, [weak](ui::BarButtonItem&) {
    auto self = weak.lock();
    if (self && self->navigationController()) self->navigationController()->popViewController(true);
  });
  const bool closes = imageName.find("close") != std::string::npos;
  item->setAccessibilityLabel(closes ? OVLocalizedString("Btn_Close") : OVLocalizedString("Btn_Back"));
  screen.navigationItem()->setLeftBarButtonItem(item);
}

std::shared_ptr<ui::Button> OVSignInBackButton() {
  auto back = std::make_shared<ui::Button>();
  back->setImage(mx_imageTintedWithColor(ui::Image::named("icon_back"),
                                         OVApplicationThemeManager::sharedManager().titleColor_new));
  back->setAccessibilityLabel(OVLocalizedString("Btn_Back"));
  return back;
}

std::shared_ptr<ui::Button> OVSignInSubmitButton(const std::string& title, const std::string& accessibilityLabel,
                                                 std::function<void()> action) {
  auto button = plainStyle(title);
  button->setAccessibilityLabel(accessibilityLabel);
  ov_addEvent(*button, ui::ControlEventTouchUpInside, [action = std::move(action)](ui::Button&) { action(); });
  return button;
}

std::shared_ptr<ui::Button> OVSignInSwitchButton(const std::string& title, std::function<void()> action) {
  return ov_buttonInitWithTitle(title, OVApplicationThemeManager::sharedManager().titleColor,
                                ui::Font::systemFont(15, ui::FontWeight::Medium),
                                [action = std::move(action)](ui::Button&) { action(); });
}

OVSignInPage OVBuildSignInPage(ui::ViewController& screen, const std::shared_ptr<ui::Button>& back,
                               const std::shared_ptr<ui::Button>& link, const std::string& titleText) {
  using A = ui::LayoutAttribute;
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto root = screen.view();
  const ui::Size size = ui::Screen::mainScreen().size();
  OVSignInPage page;

  page.scrollView = std::make_shared<ui::ScrollView>();
  page.scrollView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
  root->addSubview(page.scrollView);
  ui::makeConstraints(*page.scrollView, [&](ui::ConstraintMaker& m) { m.edges().equalTo(root); });
  auto content = page.content = std::make_shared<ui::View>();
  page.scrollView->addSubview(content);
  ui::makeConstraints(*content, [&](ui::ConstraintMaker& m) {
    m.edges().equalTo(page.scrollView);
    m.centerX().equalTo(page.scrollView);
    m.height().equalTo(std::max(size.width, size.height));
  });

  auto header = std::make_shared<ui::ImageView>(ui::Image::named("icon_login_header_bg"));
  header->setContentMode(ui::ContentMode::ScaleAspectFill);
  header->setClipsToBounds(true);
  content->addSubview(header);
  ui::makeConstraints(*header, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(0);
    m.right().equalTo(0);
    m.top().equalTo(0);
    m.height().equalTo(QDLDeviceInfo::safeAreaTopAdapter(120));
  });

  content->addSubview(back);
  ui::makeConstraints(*back, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{44, 44});
    m.left().equalTo(0);
    m.top().equalTo(QDLDeviceInfo::safeAreaTopAdapter(20));
  });
  content->addSubview(link);
  ui::makeConstraints(*link, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(-15);
    m.centerY().equalTo(ui::anchor(back, A::CenterY));
  });

  // Hidden, but the title hangs from it.
  auto logo = std::make_shared<ui::ImageView>(ui::Image::named("icon_login_logo"));
  logo->setHidden(true);
  content->addSubview(logo);
  ui::makeConstraints(*logo, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{34, 23});
    m.left().equalTo(24);
    m.top().equalTo(QDLDeviceInfo::safeAreaTopAdapter(90));
  });

  page.title = std::make_shared<ui::Label>();
  page.title->setText(titleText);
  page.title->setFont(ui::Font::boldSystemFont(24));
  page.title->setTextColor(theme.titleColor_new);
  content->addSubview(page.title);
  ui::makeConstraints(*page.title, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(24);
    m.top().equalTo(ui::anchor(logo, A::Bottom)).offset(2);
    m.height().equalTo(28);
  });
  return page;
}
