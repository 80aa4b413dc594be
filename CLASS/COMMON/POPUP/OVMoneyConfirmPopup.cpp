#include "COMMON/POPUP/OVMoneyConfirmPopup.h"

#include "CATEGORY/UIButton+Common.h"
#include "COMMON/POPUP/OVPopupParts.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
double xPadding() { return OVApplicationThemeManager::sharedManager().xPadding; }
}  // namespace

double OVMoneyConfirmPopup::innerWidth() const { return frame().width() - 2 * xPadding(); }

void OVMoneyConfirmPopup::setupConfirmViews(const char* titleKey, const char* meansKey) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor);
  setCornerRadius(6);
  setClipsToBounds(true);
  auto weak = foundation::weakSelf(this);

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString(titleKey));
  titleLabel->setFont(ui::Font::systemFont(17));
  titleLabel->setTextColor(theme.titleColor);
  titleLabel->setTextAlignment(ui::TextAlignment::Center);
  titleLabel->setNumberOfLines(0);
  addSubview(titleLabel);

  auto pair = [&](const char* title) {
    auto view = OVTitleValueView::initWithDirection(1, OVLocalizedString(title), ui::Font::systemFont(18),
                                                    theme.subTitleColor, ui::TextAlignment::Center, "",
                                                    ui::Font::systemFont(18), theme.titleColor, ui::TextAlignment::Center);
    addSubview(view);
    return view;
  };
  amountView = pair("Card_Recharge_Amount");
  cardIssureView = pair(meansKey);

  maskBgView = std::make_shared<ui::View>();
  maskBgView->setBackgroundColor(theme.darkBackgroundColor);
  addSubview(maskBgView);

  cancelButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Cancel"), theme.titleColor, ui::Font::systemFont(15),
                                        [weak](ui::Button&) {
                                          if (auto self = weak.lock()) self->p_cancelAction();
                                        });
  confirmButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Confirm"), theme.titleColor, ui::Font::systemFont(15),
                                         [weak](ui::Button&) {
                                           if (auto self = weak.lock()) self->p_confirmAction();
                                         });
  addSubview(cancelButton);
  addSubview(confirmButton);
}

std::shared_ptr<OVTitleValueView> OVMoneyConfirmPopup::addBoxRow(const char* titleKey) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto view = OVTitleValueView::initWithDirection(0, OVLocalizedString(titleKey), ui::Font::systemFont(13),
                                                  theme.titleColor, ui::TextAlignment::Left, "",
                                                  ui::Font::systemFont(13), theme.titleColor, ui::TextAlignment::Right);
  maskBgView->addSubview(view);
  return view;
}

void OVMoneyConfirmPopup::layoutHeader(double meansHeight) {
  const double x = xPadding();
  const double inner = innerWidth();
  const double titleHeight = ovpopup::textHeight(titleLabel->text(), ui::Font::systemFont(17), inner) + 1;
  titleLabel->setFrame({{x, 15}, {inner, titleHeight}});
  amountView->setFrame({{x, titleLabel->frame().maxY() + 10}, {inner, 50}});
  cardIssureView->setFrame({{x, amountView->frame().maxY() + 10}, {inner, meansHeight}});
}

ui::Rect OVMoneyConfirmPopup::boxRowFrame(double y) const { return {{xPadding(), y}, {innerWidth(), kBoxRowHeight}}; }

void OVMoneyConfirmPopup::layoutBoxAndButtons(double boxContentBottom) {
  const double width = frame().width();
  maskBgView->setFrame({{0, cardIssureView->frame().maxY() + 15}, {width, boxContentBottom + 10}});
  const double buttonsTop = maskBgView->frame().maxY() + 20;
  cancelButton->setFrame({{0, buttonsTop}, {width / 2, kButtonHeight}});
  confirmButton->setFrame({{width / 2, buttonsTop}, {width / 2, kButtonHeight}});
  ui::Rect f = frame();
  f.size.height = buttonsTop + kButtonHeight;
  setFrame(f);
}

void OVMoneyConfirmPopup::setBusy(bool busy, bool confirmToo) {
  setBackgroundTapDismissal(!busy);
  cancelButton->setEnabled(!busy);
  if (confirmToo) confirmButton->setEnabled(!busy);
}
