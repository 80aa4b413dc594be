#include "ADVISORY/VW/OVAdvisorySearchView.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/ImageView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVAdvisorySearchView> OVAdvisorySearchView::init() {
  auto row = std::make_shared<OVAdvisorySearchView>(ui::Rect{{0, 0}, {OVBasePopup::shorterScreenSide(), kHeight}});
  row->p_setupViews();
  return row;
}

void OVAdvisorySearchView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor);
  field = std::make_shared<ui::TextField>(ui::Rect{{15, 15}, {frame().size.width - 30, 34}});
  field->setCornerRadius(17);
  field->setClipsToBounds(true);
  field->setBackgroundColor(theme.backgroundColor_new);
  field->setFont(ui::Font::systemFont(14));
  field->setTextColor(theme.titleColor_new);
  // The back end matches ids, names and group names; the hint is the same in every language.
  field->setPlaceholder(OVLocalizedString("Chat_Search_PlaceHolder"));
  field->setPlaceholderColor(colorWithHexStringOrClear("A5ABB4"));
  auto left = std::make_shared<ui::View>(ui::Rect{{0, 0}, {42, 34}});
  auto icon = std::make_shared<ui::ImageView>(ui::Image::named("icon_search_1"));
  icon->setFrame({{10, 7}, {20, 20}});
  left->addSubview(icon);
  field->setLeftView(left, ui::TextFieldViewMode::Always);
  field->setDelegate(std::static_pointer_cast<OVAdvisorySearchView>(shared_from_this()));
  auto weak = foundation::weakSelf(this);
  field->addTarget(
      [weak](ui::Control&, ui::ControlEvent) {
        auto self = weak.lock();
        if (self && self->block) self->block(self->field->text());
      },
      ui::ControlEventEditingChanged);
  addSubview(field);
}

void OVAdvisorySearchView::layoutSubviews() {
  ui::View::layoutSubviews();
  field->setFrame({{15, 15}, {frame().size.width - 30, 34}});
}

bool OVAdvisorySearchView::textFieldShouldBeginEditing(ui::TextField&) {
  if (beginEditBlock) beginEditBlock();
  return canEdit;
}

bool OVAdvisorySearchView::textFieldShouldReturn(ui::TextField&) {
  if (returnBlock_) returnBlock_();
  return true;
}
