#pragma once
// The text rows of the payee-details form: a floating-label field fed from its row model
// (title, keyboard, typed or read-only, text) that reports every change through the model's block;
// the tip row adds a hint line under the field, the choice row a down arrow and a tap over the
// whole field. Rows keep no payee data: the form writes each reported value into its models. The
// table owns the rows. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include <functional>
#include <memory>
#include <string>

class InputAnimationView;
class OVApplicationWithdrawAuthInputCellModel;
namespace ui {
class Label;
class View;
}

// The card width of the form's sections: the screen's shorter side less 30.
double ov_withdrawAuthCardWidth();

// The down arrow at the end of a field that opens a choice.
std::shared_ptr<ui::View> ov_withdrawAuthChoiceArrow();

class OVApplicationWithdrawAuthInputNormalCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationWithdrawAuthInputNormalCell)
  static double rowHeight() { return 55; }
  double classRowHeight() const override { return rowHeight(); }

  void qrn_onInitViews() override;
  void setModel(const std::shared_ptr<OVApplicationWithdrawAuthInputCellModel>& model);
  // Runs before each change is reported.
  virtual void textChangedPreviewAction() {}

  std::shared_ptr<InputAnimationView> animationView;
  std::shared_ptr<OVApplicationWithdrawAuthInputCellModel> model;
};

class OVApplicationWithdrawAuthInputBottomTextCell : public OVApplicationWithdrawAuthInputNormalCell {
 public:
  using OVApplicationWithdrawAuthInputNormalCell::OVApplicationWithdrawAuthInputNormalCell;
  OV_CELL_CLASS(OVApplicationWithdrawAuthInputBottomTextCell)
  static double rowHeight() { return calculateRowHeightWithBottomText(""); }

  void qrn_onInitViews() override;
  void setBottomText(const std::string& text);
  // The hint in the error colour until the next typed change.
  void showRedText();
  void textChangedPreviewAction() override;
  // 55 + the hint's height at the field's width + 3.
  static double calculateRowHeightWithBottomText(const std::string& text);

  std::string bottomText;
  std::shared_ptr<ui::Label> bottomTextL;
};

class OVApplicationWithdrawAuthInputArrowCell : public OVApplicationWithdrawAuthInputNormalCell {
 public:
  using OVApplicationWithdrawAuthInputNormalCell::OVApplicationWithdrawAuthInputNormalCell;
  OV_CELL_CLASS(OVApplicationWithdrawAuthInputArrowCell)

  void qrn_onInitViews() override;
  void setTapBlock(std::function<void()> block) { tapBlock = std::move(block); }
  void p_handleGesture();

  std::function<void()> tapBlock;
};
