#include "HOME/VW/OVAnalyzeSubscribeAlert.h"

#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UIButton+Common.h"
#include "COMMON/POPUP/OVPopupParts.h"
#include "Foundation/WeakSelf.h"
#include "HOME/OTHER/OVPushSwitchOffer.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ME/VC/OVApplicationEmailEditController.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <algorithm>

namespace {

constexpr double kSide = 20;
constexpr double kButtonHeight = 30;
constexpr int64_t kEmailLocationAnalysis = 3;

bool userHasEmail() {
  auto user = OVCustomerManager::sharedManager().user();
  return user && !user->email.empty();
}

}  // namespace

std::shared_ptr<OVAnalyzeSubscribeAlert> OVAnalyzeSubscribeAlert::initWithSymbolCode(const std::string& symbolCode) {
  return initWithSymbolCode(symbolCode, OVLocalizedString("Market_Analysize_Subscribe_Tip"));
}

std::shared_ptr<OVAnalyzeSubscribeAlert> OVAnalyzeSubscribeAlert::initWithSymbolCode(const std::string& symbolCode,
                                                                                     const std::string& content) {
  auto alert = std::make_shared<OVAnalyzeSubscribeAlert>();
  alert->symbolCode_ = symbolCode;
  alert->content_ = content;
  alert->bindMailBlock = &OVAnalyzeSubscribeAlert::p_bindMail;
  alert->setOnDismissBlock(&OVAnalyzeSubscribeAlert::p_checkPushSwitch);
  alert->initWithFrame({});
  return alert;
}

void OVAnalyzeSubscribeAlert::setupViews() {
  OVBasePopup::setupViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor);
  setCornerRadius(10);
  setClipsToBounds(true);
  const bool hasEmail = userHasEmail();
  const double w = kWidth;

  imageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_analyze_subscribe"));
  imageView->setFrame({{(w - 70) / 2, 18}, {70, 60}});
  addSubview(imageView);

  titleL = std::make_shared<ui::Label>();
  titleL->setText(OVLocalizedString("Market_Analysize_Subscribe_Success"));
  titleL->setFont(ui::Font::boldSystemFont(16));
  titleL->setTextColor(theme.titleColor);
  titleL->setTextAlignment(ui::TextAlignment::Center);
  titleL->setNumberOfLines(0);
  const double titleH = ovpopup::textHeight(titleL->text(), titleL->font(), w - 2 * kSide);
  titleL->setFrame({{kSide, imageView->frame().maxY()}, {w - 2 * kSide, std::max(titleH, 20.0)}});
  addSubview(titleL);

  ui::ParagraphStyle paragraph;
  paragraph.alignment = ui::TextAlignment::Natural;
  paragraph.lineSpacing = 3;
  paragraph.lineBreakMode = ui::LineBreakMode::CharWrap;
  ui::TextAttributes main;
  main.font = ui::Font::systemFont(14, ui::FontWeight::Medium);
  main.foregroundColor = theme.titleColor;
  main.paragraphStyle = paragraph;
  ui::AttributedString text(ov_stringWithFormat(content_, {symbolCode_}), main);
  if (!hasEmail) {
    ui::TextAttributes hint = main;
    hint.font = ui::Font::systemFont(12, ui::FontWeight::Medium);
    hint.foregroundColor = theme.subTitleColor;
    text.append(ui::AttributedString("\n\n" + OVLocalizedString("Market_Analysize_Subscribe_Mail_Tip"), hint));
  }
  contentL = std::make_shared<ui::Label>();
  contentL->setNumberOfLines(0);
  contentL->setAttributedText(text);
  const double textH = ovpopup::textHeight(text, *main.font, w - 2 * kSide);
  contentL->setFrame({{kSide, titleL->frame().maxY() + 10}, {w - 2 * kSide, textH}});
  addSubview(contentL);

  separator = std::make_shared<ui::View>(
      ui::Rect{{0, contentL->frame().maxY() + 10}, {w, std::max(theme.separatorHeight, 0.5)}});
  separator->setBackgroundColor(theme.separatorColor);
  addSubview(separator);

  auto weak = foundation::weakSelf(this);
  const auto makeButton = [&](const char* key, const ui::Color& colour, std::function<void(OVAnalyzeSubscribeAlert&)> tap) {
    auto button = ov_buttonInitWithTitle(OVLocalizedString(key), colour, ui::Font::systemFont(15, ui::FontWeight::Medium),
                                         [weak, tap](ui::Button&) {
                                           if (auto self = weak.lock()) tap(*self);
                                         });
    buttons.push_back(button);
    addSubview(button);
  };
  const ui::Color blue = ui::Color::hexOr("0046F5", theme.mainColor);
  const auto close = [](OVAnalyzeSubscribeAlert& self) { self.ov_dismissPopup(); };
  if (hasEmail) {
    makeButton("Btn_Confirm", blue, close);
  } else {
    // Binding replaces the dismissal action, so no push offer follows the e-mail screen.
    makeButton("Market_Analysize_Subscribe_Bind_Mail", blue,
               [](OVAnalyzeSubscribeAlert& self) { self.ov_dismissPopup(self.bindMailBlock); });
    makeButton("Market_Analysize_Subscribe_Give_Up", theme.subTitleColor, close);
  }
  double y = separator->frame().maxY() + 5;
  for (auto& button : buttons) {
    button->setFrame({{0, y}, {w, kButtonHeight}});
    y += kButtonHeight;
  }
  setFrame({frame().origin, {w, y + 5}});
}

void OVAnalyzeSubscribeAlert::p_checkPushSwitch() {
  if (OVSwitchManager::switchForType(kAnalysisPushSwitch)) return;
  auto top = OVRouter::currentViewController();
  if (top) ov_offerPushSwitch(kAnalysisPushSwitch, "Market_Analysize_Push_Close_Tip", top);
}

void OVAnalyzeSubscribeAlert::p_bindMail() {
  auto top = OVRouter::currentViewController();
  auto* nav = top ? top->navigationController() : nullptr;
  if (!nav) return;
  auto mail = OVApplicationEmailEditController::initWithLocation(kEmailLocationAnalysis);
  mail->setHidesBottomBarWhenPushed(true);
  nav->pushViewController(mail, true);
}
