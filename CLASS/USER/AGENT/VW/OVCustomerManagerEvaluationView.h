#pragma once
// The titled text block of the evaluation and feedback screen: up to 200 units of text with a live
// counter, cut at the last whole character once an input method has committed; it can show an
// existing evaluation's text. Owned by its screen's card; main thread only.

#include "UIKit/Text/AttributedString.h"
#include "UIKit/Views/TextView.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <optional>

struct OVCustomerManagerEvaluationModel;
namespace ui {
class Label;
}

class OVCustomerManagerEvaluationView : public ui::View, public ui::TextViewDelegate {
 public:
  static constexpr size_t kMaxTextUnits = 200;
  static std::shared_ptr<OVCustomerManagerEvaluationView> init();

  void setEvaluationModel(std::shared_ptr<OVCustomerManagerEvaluationModel> model);
  void textViewDidChange(ui::TextView& view) override;

  std::shared_ptr<OVCustomerManagerEvaluationModel> evaluationModel;
  std::shared_ptr<ui::TextView> textView;
  std::shared_ptr<ui::Label> titleLabel, textNumLabel;
  const ui::ParagraphStyle& paragraphStyle();

 private:
  void build();
  void p_showCount();
};
