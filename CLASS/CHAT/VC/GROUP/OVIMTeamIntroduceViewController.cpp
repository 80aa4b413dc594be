#include "CHAT/VC/GROUP/OVIMTeamIntroduceViewController.h"

#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIImage+PureColor.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/BarButtonItem.h"
#include "UIKit/Views/NavigationItem.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

ui::Color OVIMTeamIntroduceViewController::zud_navigationBarBackgroundColor() const {
  return colorWithHexStringOrClear("efefef");
}

void OVIMTeamIntroduceViewController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  p_setupViews();
}

void OVIMTeamIntroduceViewController::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setTitle(OVLocalizedString("Chat_Group_Introduction"));
  view()->setBackgroundColor(colorWithHexStringOrClear("efefef"));

  completeButton = std::make_shared<ui::Button>();
  completeButton->setTitle(OVLocalizedString("Deal_Complete"));
  completeButton->setTitleColor(theme.themeTextColor);
  completeButton->titleLabel()->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
  completeButton->setCornerRadius(14);
  completeButton->setClipsToBounds(true);
  completeButton->setBackgroundImage(mx_imageWithPureColor(theme.mainColor));
  completeButton->setBackgroundImage(mx_imageWithPureColor(colorWithHexStringOrClear("DBDCE0")), ui::ControlStateDisabled);
  const ui::Size title = completeButton->intrinsicContentSize();
  completeButton->setFrame({{0, 0}, {title.width + 28, 28}});
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*completeButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto me = weak.lock()) me->p_save();
  });
  navigationItem()->setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(completeButton));

  textView = std::make_shared<ui::TextView>();
  textView->setBackgroundColor(theme.backgroundColor);
  textView->setTextContainerInset({15, 15, 15, 15});
  textView->setCornerRadius(6);
  textView->setClipsToBounds(true);
  textView->setPlaceholder(OVLocalizedString("Chat_Group_Introduction"));
  textView->setPlaceholderColor(theme.subTitleColor_new_lighter);
  textView->setFont(ui::Font::systemFont(14));
  textView->setTextColor(theme.titleColor_new);
  textView->setText(intoduce);
  textView->setDelegate(std::static_pointer_cast<OVIMTeamIntroduceViewController>(shared_from_this()));
  view()->addSubview(textView);
  const double width = OVScreenShortSide() - 24;
  auto root = view();
  ui::makeConstraints(*textView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(12);
    m.top().equalTo(ui::anchor(root, ui::LayoutAttribute::Top)).offset(12);
    m.size().equalTo(ui::Size{width, 270});
  });
}


void OVIMTeamIntroduceViewController::textViewDidChange(ui::TextView& view) {
  completeButton->setEnabled(!view.text().empty());
}

void OVIMTeamIntroduceViewController::p_save() {
  const std::string text = textView ? textView->text() : intoduce;
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::updateGroupInfoWithGroupId(std::to_string(groupId), {{"introduce", text}}, [weak, text](const OVResponse& r) {
    auto me = weak.lock();
    if (!me) return;
    ov_dismissHUDLoading(me->view());
    // A refusal leaves the editor open with the typed text.
    if (r.responseCode != 200) return;
    ov_showHUDSuccess(me->view(), OVLocalizedString("Chat_Group_Intro_Saved_Toast"));
    if (me->introduceBlock) me->introduceBlock(text);
    dispatch::main().after(0.5, [weak] {
      auto later = weak.lock();
      if (auto* navigation = later ? later->navigationController() : nullptr) navigation->popViewController(true);
    });
  });
}
