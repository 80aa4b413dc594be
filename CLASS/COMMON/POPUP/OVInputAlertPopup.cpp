#include "COMMON/POPUP/OVInputAlertPopup.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UILabel+Category.h"
#include "COMMON/POPUP/OVPopupParts.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/ImageView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVInputAlertPopup> OVInputAlertPopup::viewWithTitle(
    std::string title, std::string text, std::string placeholder, std::function<void(const std::string&)> confirmBlock) {
  auto popup = std::make_shared<OVInputAlertPopup>();
  popup->initWithTitle(std::move(title), std::move(text), std::move(placeholder), std::move(confirmBlock));
  return popup;
}

void OVInputAlertPopup::initWithTitle(std::string t, std::string x, std::string p,
                                      std::function<void(const std::string&)> block) {
  initWithFrame({});
  title = std::move(t);
  text = std::move(x);
  placeholder = std::move(p);
  confirmBlock = std::move(block);
  p_setupViews();
}

double OVInputAlertPopup::widthAdaptePercent() const { return ovpopup::alertWidthPercent(shorterScreenSide()); }

void OVInputAlertPopup::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = frame().width();
  ovpopup::styleAlertCard(*this);

  titleLabel = labelWithText(title, ui::Font::systemFont(18, ui::FontWeight::Semibold), theme.titleColor_new,
                             ui::TextAlignment::Center);
  titleLabel->setNumberOfLines(1);
  titleLabel->setFrame({{25, 25}, {width - 50, 25}});
  addSubview(titleLabel);

  textFieldContainer = std::make_shared<ui::View>(ui::Rect{{25, titleLabel->frame().maxY() + 12}, {width - 50, 44}});
  textFieldContainer->setBackgroundColor(ovpopup::hexColor("F8F8F8"));
  addSubview(textFieldContainer);

  textField = std::make_shared<ui::TextField>(ui::Rect{{12, 0}, {textFieldContainer->frame().width() - 12, 44}});
  textField->setTextColor(theme.titleColor_new);
  textField->setFont(ui::Font::systemFont(16));
  textField->setText(text);
  textField->setPlaceholder(placeholder);
  textFieldContainer->addSubview(textField);

  clearArea = std::make_shared<ui::View>(ui::Rect{{0, 0}, {34, 44}});
  auto icon = std::make_shared<ui::ImageView>(ui::Image::named("icon_chat_textfield_close"));
  icon->setFrame({{8, 13}, {18, 18}});
  clearArea->addSubview(icon);
  std::weak_ptr<ui::TextField> field = textField;
  ov_addActionWithClosure(*clearArea, [field] {
    if (auto f = field.lock()) f->setText("");
  });
  textField->setRightView(clearArea, ui::TextFieldViewMode::Always);

  auto line = ovpopup::hairline({{0, textFieldContainer->frame().maxY() + 25}, {width, theme.separatorHeight}});
  addSubview(line);

  auto weak = foundation::weakSelf(this);
  const ui::Font buttonFont = ui::Font::systemFont(15, ui::FontWeight::Semibold);
  cancelButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Cancel"), theme.subTitleColor_new, buttonFont,
                                        [weak](ui::Button&) {
                                          if (auto self = weak.lock()) self->ov_dismissPopup();
                                        });
  cancelButton->setFrame({{0, line->frame().maxY()}, {width / 2, 50}});
  addSubview(cancelButton);

  const ui::Color confirmGround = ovpopup::hexColor("ECF0FA");
  confirmButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Confirm"), theme.mainTextColorOn(confirmGround), buttonFont,
                                         [weak](ui::Button&) {
                                           auto self = weak.lock();
                                           if (!self) return;
                                           self->ov_dismissPopup([weak] {
                                             auto popup = weak.lock();
                                             if (popup && popup->confirmBlock) popup->confirmBlock(popup->textField->text());
                                           });
                                         });
  confirmButton->setBackgroundColor(confirmGround);
  confirmButton->setFrame({{width / 2, line->frame().maxY()}, {width / 2, 50}});
  addSubview(confirmButton);

  ui::Rect f = frame();
  f.size.height = confirmButton->frame().maxY();
  setFrame(f);
}
