#pragma once
// One row of the sign-in and account forms: a small title above a single-line field, a warning
// line under the field and an underline that turns red and shakes when the server rejects the
// value. The row is its field's delegate: it does its own step for each question and then asks
// its `delegate`. The clear icon counts as an edit (the edit handler runs with the empty text).
// Made by create<T>(), which runs the build step once the row is owned. Main thread only.

#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/TextField.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The questions a row forwards; the owning screen answers those it cares about.
class OVApplicationNormalInpoutViewDelegate : public ui::TextFieldDelegate {};

class OVApplicationNomalInputView : public ui::View, public ui::TextFieldDelegate {
 public:
  // Creation ---
  // The build step, run once by create(); subclasses call the base first.
  virtual void onInitView();
  template <class T = OVApplicationNomalInputView>
  static std::shared_ptr<T> create(const ui::Rect& frame = {}) {
    auto row = std::make_shared<T>();
    row->setFrame(frame);
    row->onInitView();
    return row;
  }
  OVApplicationNomalInputView() = default;
  OVApplicationNomalInputView(const OVApplicationNomalInputView&) = delete;
  OVApplicationNomalInputView& operator=(const OVApplicationNomalInputView&) = delete;

  // Parts (made on first read) ---
  const std::shared_ptr<ui::TextField>& textField();
  const std::shared_ptr<ui::Label>& nameLabel();
  const std::shared_ptr<ui::Label>& warnMsgLabel();
  const ui::ViewPtr& lineView();
  // The clear icon of the field's right view (shown while editing).
  const std::shared_ptr<ui::Button>& clearButton();

  // Settings ---
  bool nameLabelAlwaysShow() const { return nameLabelAlwaysShow_; }
  // Yes shows the title at once; no shows it while editing and while the field holds text.
  void setNameLabelAlwaysShow(bool always);
  // Maximum length in UTF-16 units; 0 or less: none.
  int64_t textLengthLimit = 0;
  // Not owned; the owning screen.
  std::weak_ptr<OVApplicationNormalInpoutViewDelegate> delegate;
  // After every edit by the user, with the field's text.
  std::function<void(const std::string&)> valueChangedBlock;

  // Display states ---
  // An empty or absent text hides the warning.
  void showWarnMessage(const std::optional<std::string>& message);
  void dismissWarnMessage();
  void showRedErrorLineAndShake();
  void dismissRedErrorLine();
  bool showsRedErrorLine() const { return redLine_; }
  // Title hidden (unless always shown or the field holds text), normal underline, no warning.
  void reset();
  // Title 5 + `nameOffsetY` below the row's top, the field `fieldOffsetY` below the title.
  void handleNameLabelOffsetY(double nameOffsetY, double fieldOffsetY);

  // Editing steps ---
  void onTextFieldBecomeFirstResponder();
  void onTextFieldResignFirstResponder();
  // Every edit of the field (typing, paste, the clear icon).
  virtual void textFieldDidTextValueChanged(ui::TextField& field);

  // The field's questions ---
  bool textFieldShouldBeginEditing(ui::TextField& field) override;
  void textFieldDidBeginEditing(ui::TextField& field) override;
  bool textFieldShouldEndEditing(ui::TextField& field) override;
  void textFieldDidEndEditing(ui::TextField& field) override;
  bool shouldChangeCharactersInRange(ui::TextField& field, ui::TextRange range, const std::string& text) override;
  bool textFieldShouldClear(ui::TextField& field) override;
  bool textFieldShouldReturn(ui::TextField& field) override;

 protected:
  // Places the field again: its top at the title's bottom (moved by handleNameLabelOffsetY),
  // 25 high, and the horizontal constraints that `horizontal` adds.
  void remakeFieldConstraints(const std::function<void(ui::ConstraintMaker&)>& horizontal);

 private:
  std::shared_ptr<OVApplicationNormalInpoutViewDelegate> liveDelegate() const { return delegate.lock(); }

  std::shared_ptr<ui::TextField> textField_;
  std::shared_ptr<ui::Label> nameLabel_, warnMsgLabel_;
  ui::ViewPtr lineView_;
  std::shared_ptr<ui::Button> clearButton_;
  std::shared_ptr<ui::ConstraintGroup> nameTop_, fieldTop_;
  bool nameLabelAlwaysShow_ = false;
  bool redLine_ = false;
};
