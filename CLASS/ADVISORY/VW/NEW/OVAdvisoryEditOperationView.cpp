#include "ADVISORY/VW/NEW/OVAdvisoryEditOperationView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Audit/ScreenAudit.h"
#include "UIKit/Application/Screen.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

namespace {

const char* kDisabledColor = "777B83";

std::shared_ptr<ui::View> divider(double x) {
  auto line = std::make_shared<ui::View>(ui::Rect{{x, 15}, {1, 24}});
  line->setBackgroundColor(colorWithHexStringOrClear("D8D8D8"));
  return line;
}

}  // namespace

std::shared_ptr<OVAdvisoryEditOperationView> OVAdvisoryEditOperationView::initWithCanRemove(bool canRemove) {
  const ui::Size s = ui::Screen::mainScreen().size();
  auto bar = std::make_shared<OVAdvisoryEditOperationView>(
      ui::Rect{{0, 0}, {std::min(s.width, s.height), QDLDeviceInfo::safeAreaBottomAdapter(54)}});
  bar->canRemove = canRemove;
  bar->p_setupViews();
  bar->setSelectionCount(0);
  return bar;
}

void OVAdvisoryEditOperationView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = frame().size.width;
  setBackgroundColor(theme.backgroundColor_new);
  auto hairline = std::make_shared<ui::View>(ui::Rect{{0, 0}, {width, theme.separatorHeight}});
  hairline->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  addSubview(hairline);

  auto weak = foundation::weakSelf(this);
  using Block = std::function<void()> OVAdvisoryEditOperationView::*;
  const auto run = [weak](Block block) {
    return [weak, block](ui::Button&) {
      auto self = weak.lock();
      if (self && (*self).*block) ((*self).*block)();
    };
  };
  deleteButton = std::make_shared<ui::Button>(ui::Rect{{30, 15}, {24, 24}});
  const auto icon = ui::Image::named("icon_chat_delete");
  deleteButton->setImage(icon);
  deleteButton->setAccessibilityLabel(OVLocalizedString("Btn_Delete"));
  if (icon) deleteButton->setImage(icon->tinted(colorWithHexStringOrClear(kDisabledColor)), ui::ControlStateDisabled);
  ov_addEvent(*deleteButton, ui::ControlEventTouchUpInside, run(&OVAdvisoryEditOperationView::deleteBlock_));
  addSubview(deleteButton);
  addSubview(divider(69));

  const auto textButton = [&](const char* key, Block block) {
    auto b = ov_buttonInitWithTitle(OVLocalizedString(key), theme.mainTextColor, ui::Font::systemFont(16, ui::FontWeight::Medium),
                                    run(block));
    b->setTitleColor(colorWithHexStringOrClear(kDisabledColor), ui::ControlStateDisabled);
    b->setTitle(OVLocalizedString(key), ui::ControlStateDisabled);
    // Greyed and disabled while no chat is chosen.
    ui::setAuditExemptions(*b, ui::AuditDisabledLook);
    addSubview(b);
    return b;
  };
  removeButton = textButton("Message_Remove", &OVAdvisoryEditOperationView::removeBlock_);
  addToButton = textButton("Message_AddTo", &OVAdvisoryEditOperationView::addtoBlock_);
  if (canRemove) {
    const double half = (width - 70) / 2;
    removeButton->setFrame({{70, 16}, {half, 22}});
    addToButton->setFrame({{70 + half, 16}, {half, 22}});
    addSubview(divider(70 + half));
  } else {
    removeButton->setHidden(true);
    p_fitAddTo();
  }
}

void OVAdvisoryEditOperationView::p_fitAddTo() {
  // Alone, the button takes the size of the title it shows now.
  const ui::Size natural = addToButton->sizeThatFits({0, 0});
  addToButton->setFrame({{70 + 30, 15 + 12 - natural.height / 2}, natural});
}

void OVAdvisoryEditOperationView::setSelectionCount(int64_t count) {
  selectionCount = count;
  const bool on = count > 0;
  for (const auto& b : {deleteButton, removeButton, addToButton}) b->setEnabled(on);
  if (!on) {
    if (!canRemove) p_fitAddTo();
    return;
  }
  const std::string n = " (" + std::to_string(count) + ")";
  removeButton->setTitle(OVLocalizedString("Message_Remove") + n);
  addToButton->setTitle(OVLocalizedString("Message_AddTo") + n);
  if (!canRemove) p_fitAddTo();
}
