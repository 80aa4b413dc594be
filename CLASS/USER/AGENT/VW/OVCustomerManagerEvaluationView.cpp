#include "USER/AGENT/VW/OVCustomerManagerEvaluationView.h"
#include "USER/AGENT/VW/OVCustomerManagerColors.h"

#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/UILabel+Category.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Text/TextUnits.h"
#include "UIKit/Views/Label.h"
#include "USER/AGENT/ML/OVCustomerManagerEvaluationModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <cstdio>

namespace {
constexpr double kBlockHeight = 150;
constexpr double kHeadingHeight = 16;
}  // namespace

std::shared_ptr<OVCustomerManagerEvaluationView> OVCustomerManagerEvaluationView::init() {
  auto view = std::make_shared<OVCustomerManagerEvaluationView>();
  view->build();
  return view;
}

const ui::ParagraphStyle& OVCustomerManagerEvaluationView::paragraphStyle() { return ov_formParagraphStyle(); }

void OVCustomerManagerEvaluationView::build() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double padding = theme.xPadding;
  const double width = ui::Screen::mainScreen().shorterSide() - 2 * padding;
  setFrame({0, 0, width, kBlockHeight});
  setBackgroundColor(theme.backgroundColor);

  titleLabel = labelWithText(OVLocalizedString("User_Agent_Evaluation"), ui::Font::systemFont(12), theme.titleColor,
                             ui::TextAlignment::Left);
  titleLabel->setFrame({padding, 0, width / 2 - padding, kHeadingHeight});
  textNumLabel = labelWithText("", ui::Font::systemFont(12), ovManagerCaptionColor(),
                               ui::TextAlignment::Right);
  textNumLabel->setFrame({width / 2, 0, width / 2 - padding, kHeadingHeight});
  p_showCount();

  textView = std::make_shared<ui::TextView>();
  textView->setFrame({padding, kHeadingHeight + 4, width - 2 * padding, kBlockHeight - kHeadingHeight - 4});
  textView->setTextContainerInset({10, 5, 10, 5});
  textView->setTextColor(theme.titleColor);
  textView->setFont(ui::Font::systemFont(12));
  textView->setTextAlignment(ui::TextAlignment::Natural);
  textView->setBackgroundColor(ui::Color::hexOr("f8f8f8", theme.backgroundColor));
  textView->setCornerRadius(6);
  textView->setClipsToBounds(true);
  textView->setAccessibilityIdentifier("evaluation text");
  textView->setAccessibilityLabel(OVLocalizedString("User_Agent_Evaluation_Placeholder"));
  ui::TextAttributes placeholder;
  placeholder.paragraphStyle = paragraphStyle();
  placeholder.foregroundColor = ui::Color::hexOr("A9A9A9", theme.subTitleColor);
  placeholder.font = ui::Font::systemFont(12);
  textView->setAttributedPlaceholder(
      ui::AttributedString(OVLocalizedString("User_Agent_Evaluation_Placeholder"), placeholder));
  textView->setDelegate(std::static_pointer_cast<ui::TextViewDelegate>(
      std::static_pointer_cast<OVCustomerManagerEvaluationView>(shared_from_this())));
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{titleLabel, textNumLabel, textView}) addSubview(v);
}

void OVCustomerManagerEvaluationView::setEvaluationModel(std::shared_ptr<OVCustomerManagerEvaluationModel> model) {
  evaluationModel = std::move(model);
  if (!evaluationModel || evaluationModel->content.empty()) return;
  // A longer text from the server shows whole until the next edit; the paragraph style is the
  // view's own (line spacing 3, justified).
  textView->setText(evaluationModel->content);
  p_showCount();
}

void OVCustomerManagerEvaluationView::textViewDidChange(ui::TextView& view) {
  if (view.markedTextRange()) return;
  if (ui::utf16Length(view.text()) > kMaxTextUnits) view.setText(prefixWithinUTF16Units(view.text(), kMaxTextUnits));
  p_showCount();
}

void OVCustomerManagerEvaluationView::p_showCount() {
  const size_t units = textView ? ui::utf16Length(textView->text()) : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%zu/%zu", units, kMaxTextUnits);
  textNumLabel->setText(text);
}
