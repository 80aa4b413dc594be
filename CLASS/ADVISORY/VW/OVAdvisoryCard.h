#pragma once
// The card the notification rows draw on: 12 in from the row's sides and top, down to its bottom,
// rounded 4, in the theme's background colour. Main thread only.

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/View.h"

#include <memory>

inline std::shared_ptr<ui::View> ovAdvisoryAddCard(const std::shared_ptr<ui::View>& content) {
  auto card = std::make_shared<ui::View>();
  card->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);
  card->setCornerRadius(4);
  content->addSubview(card);
  ui::makeConstraints(*card, [](ui::ConstraintMaker& m) {
    m.left().top().equalTo(12);
    m.right().equalTo(-12);
    m.bottom().equalTo(0);
  });
  return card;
}
