#include "SHARE/VC/OVApplicationShareBaseViewController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/Log.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

namespace {

using A = ui::LayoutAttribute;
constexpr double kMargin = 16;
constexpr double kActionWidth = 64;
constexpr double kActionHeight = 72;
constexpr double kIconSide = 44;
constexpr double kCancelHeight = 50;

}  // namespace

OVApplicationShareBaseViewController::OVApplicationShareBaseViewController() {
  setModalPresentationStyle(ui::ModalPresentationStyle::OverFullScreen);
}

void OVApplicationShareBaseViewController::viewDidLoad() {
  ui::ViewController::viewDidLoad();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  auto root = view();
  root->setBackgroundColor(ui::Color::clear());

  backdropView = std::make_shared<ui::View>();
  backdropView->setBackgroundColor(ui::Color::black().withAlpha(0.6));
  backdropView->setAccessibilityIdentifier("share backdrop");
  backdropView->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->close();
  }));
  root->addSubview(backdropView);
  ui::makeConstraints(*backdropView, [](ui::ConstraintMaker& m) { m.edges().equalTo(0); });

  panelView = std::make_shared<ui::View>();
  panelView->setBackgroundColor(ui::Color::whiteColor());
  panelView->setCornerRadius(12);
  root->addSubview(panelView);

  headingLabel = std::make_shared<ui::Label>();
  headingLabel->setText(OVLocalizedString("Share_Panel_Title"));
  headingLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  headingLabel->setTextColor(theme.titleColor);
  panelView->addSubview(headingLabel);
  ui::makeConstraints(*headingLabel, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(panelView).offset(kMargin);
    m.centerX().equalTo(panelView);
  });

  ui::ViewPtr above = headingLabel;
  if (auto content = panelContent()) {
    panelView->addSubview(content);
    ui::makeConstraints(*content, [&](ui::ConstraintMaker& m) {
      m.top().equalTo(ui::anchor(above, A::Bottom)).offset(12);
      m.left().equalTo(panelView).offset(kMargin);
      m.right().equalTo(panelView).offset(-kMargin);
    });
    above = content;
  }

  std::vector<Action> actions;
  for (const std::string& platform : ShareKit::registeredPlatforms())
    actions.push_back({platform, "icon_share", [weak, platform] {
                         if (auto self = weak.lock()) self->shareToPlatform(platform);
                       }});
  for (auto& own : ownActions()) actions.push_back(std::move(own));
  actionButtons.clear();
  for (size_t i = 0; i < actions.size(); ++i) {
    auto button = actionButton(actions[i]);
    panelView->addSubview(button);
    ui::makeConstraints(*button, [&](ui::ConstraintMaker& m) {
      m.top().equalTo(ui::anchor(above, A::Bottom)).offset(kMargin);
      m.left().equalTo(panelView).offset(kMargin + static_cast<double>(i) * (kActionWidth + kMargin));
      m.size().equalTo(ui::Size{kActionWidth, kActionHeight});
    });
    actionButtons.push_back(std::move(button));
  }

  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(theme.separatorColor);
  panelView->addSubview(line);
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& m) {
    if (actionButtons.empty()) {
      m.top().equalTo(ui::anchor(above, A::Bottom)).offset(kMargin);
    } else {
      m.top().equalTo(ui::anchor(actionButtons.front(), A::Bottom)).offset(kMargin);
    }
    m.left().right().equalTo(panelView);
    m.height().equalTo(0.5);
  });

  cancelButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Cancel"), theme.titleColor, ui::Font::systemFont(16),
                                        [weak](ui::Button&) {
                                          if (auto self = weak.lock()) self->close();
                                        });
  panelView->addSubview(cancelButton);
  ui::makeConstraints(*cancelButton, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(line, A::Bottom));
    m.left().right().equalTo(panelView);
    m.height().equalTo(kCancelHeight);
  });
  // The panel's rounded top only: its bottom runs past the screen's edge.
  const double corner = panelView->cornerRadius();
  ui::makeConstraints(*panelView, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(0);
    m.bottom().equalTo(corner);
    m.bottom().equalTo(ui::anchor(cancelButton, A::Bottom)).offset(QDLDeviceInfo::safeAreaBottomAdapter(0) + corner);
  });
}

std::shared_ptr<ui::Button> OVApplicationShareBaseViewController::actionButton(const Action& action) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto button = std::make_shared<ui::Button>();
  button->setAccessibilityLabel(action.title);
  auto icon = std::make_shared<ui::ImageView>(ui::Image::named(action.imageName));
  icon->setBackgroundColor(ui::Color::rgb255(242, 243, 245));
  icon->setCornerRadius(kIconSide / 2);
  icon->setClipsToBounds(true);
  icon->setContentMode(ui::ContentMode::Center);
  button->addSubview(icon);
  ui::makeConstraints(*icon, [&](ui::ConstraintMaker& m) {
    m.top().centerX().equalTo(button);
    m.size().equalTo(ui::Size{kIconSide, kIconSide});
  });
  auto label = std::make_shared<ui::Label>();
  label->setText(action.title);
  label->setFont(ui::Font::systemFont(12));
  label->setTextColor(theme.subTitleColor);
  label->setTextAlignment(ui::TextAlignment::Center);
  button->addSubview(label);
  ui::makeConstraints(*label, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(icon, A::Bottom)).offset(8);
    m.left().right().equalTo(button);
  });
  ov_addEvent(*button, ui::ControlEventTouchUpInside, [run = action.run](ui::Button&) {
    if (run) run();
  });
  return button;
}

void OVApplicationShareBaseViewController::handleShareResult(ShareKit::Result result, const std::string& error) {
  switch (result) {
    case ShareKit::Result::Success:
      close();
      return;
    case ShareKit::Result::Failure:
      foundation::log::warn("share failed: {}", error);
      ov_showHUDMessage(view(), OVLocalizedString("Share_Failed"));
      return;
    case ShareKit::Result::Cancel:
      return;
  }
}

void OVApplicationShareBaseViewController::close() { dismissViewController(false); }
