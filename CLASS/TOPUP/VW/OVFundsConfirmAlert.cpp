#include "TOPUP/VW/OVFundsConfirmAlert.h"

#include "COMMON/POPUP/OVApplicationTYPopupView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
const ui::Color kAlertCancelGrey = ui::Color::rgb255(201, 201, 201);
}

std::shared_ptr<OVApplicationTYPopupView> ov_showFundsConfirmAlert(const ui::ViewControllerPtr& screen,
                                                                  const char* titleKey, const char* messageKey,
                                                                  const char* cancelKey, const char* confirmKey,
                                                                  std::function<void()> onConfirm) {
  if (!screen) return nullptr;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto alert = ui::PopupAlertView::create<OVApplicationTYPopupView>(OVLocalizedString(titleKey),
                                                                    OVLocalizedString(messageKey));
  alert->titleLabel()->setFont(ui::Font::systemFont(14));
  alert->messageLabel()->setFont(ui::Font::systemFont(12));
  alert->setContentWidth(screen->view()->bounds().width() * 0.8);
  alert->setButtonHeight(30);
  alert->setCornerRadius(6);
  alert->addAction({OVLocalizedString(cancelKey), ui::PopupAlertView::ActionStyle::Cancel, nullptr});
  alert->addAction({OVLocalizedString(confirmKey), ui::PopupAlertView::ActionStyle::Default, std::move(onConfirm)});
  const auto& buttons = alert->buttons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    buttons[i]->titleLabel()->setFont(ui::Font::systemFont(12));
    buttons[i]->setCornerRadius(4);
    buttons[i]->setBackgroundColor(i == 0 ? kAlertCancelGrey : theme.mainColor);
    buttons[i]->setTitleColor(i == 0 ? theme.titleColor : theme.themeTextColor);
  }
  alert->layoutContent();
  alert->ov_showOnViewController(screen, 0);
  return alert;
}
