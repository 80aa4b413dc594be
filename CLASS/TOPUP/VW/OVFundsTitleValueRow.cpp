#include "TOPUP/VW/OVFundsTitleValueRow.h"

#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVTitleValueView> ov_addFundsTitleValueRow(ui::View& parent, const char* titleKey) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto view = OVTitleValueView::initWithFrame({});
  view->titleLabel()->setFont(ui::Font::systemFont(13));
  view->titleLabel()->setTextColor(theme.titleColor.withAlpha(0.6));
  view->titleLabel()->setTextAlignment(ui::TextAlignment::Left);
  view->valueLabel()->setTextColor(theme.titleColor);
  view->valueLabel()->setTextAlignment(ui::TextAlignment::Right);
  view->titleLabel()->setText(OVLocalizedString(titleKey));
  parent.addSubview(view);
  return view;
}
