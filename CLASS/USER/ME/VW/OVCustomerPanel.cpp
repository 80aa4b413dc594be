#include "USER/ME/VW/OVCustomerPanel.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/MENU/OVApplicationOptionsManager.h"

ui::ViewPtr ovAddCustomerPanel(ui::View& content, const ui::Color& background, double cornerRadius, bool clips) {
  const double padding = OVApplicationThemeManager::sharedManager().xPadding;
  auto panel = std::make_shared<ui::View>();
  panel->setBackgroundColor(background);
  panel->setCornerRadius(cornerRadius);
  panel->setClipsToBounds(clips);
  content.addSubview(panel);
  ui::makeConstraints(*panel, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(0);
    m.bottom().equalTo(0);
    m.left().equalTo(padding);
    m.right().equalTo(-padding);
  });
  return panel;
}

foundation::NotificationCenter::Token ovObserveMenusUpdate(std::function<void()> rebuild) {
  return foundation::NotificationCenter::defaultCenter().addObserver(
      kMenusUpdateNotification, [rebuild = std::move(rebuild)](const foundation::Notification&) { rebuild(); });
}
