#include "FOLLOW/VC/OVMasterInfoController.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"

void OVMasterInfoController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  idLabel = std::make_shared<ui::Label>();
  idLabel->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  idLabel->setTextColor(theme.titleColor);
  idLabel->setTextAlignment(ui::TextAlignment::Center);
  idLabel->setText(geniusId);
  view()->addSubview(idLabel);
  auto root = view();
  ui::makeConstraints(*idLabel, [&](ui::ConstraintMaker& m) {
    m.center().equalTo(root);
    m.left().right().equalTo(root);
  });
}
