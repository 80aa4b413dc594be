#pragma once
// A screen's form behaviour, installed on the root view of its fields, which owns it: the focused
// field stays above the keyboard (KeyboardAvoidance), the return key moves to the next field in
// reading order (and ends editing on the last, unless the screen says otherwise), and a tap on the
// form outside its fields ends editing. A form installed inside another one keeps its own fields.
// Main thread only.

#include "UIKit/Gestures/GestureRecognizer.h"

#include <memory>
#include <vector>

namespace ui {

class KeyboardAvoidance;
class TapGestureRecognizer;
class View;
using ViewPtr = std::shared_ptr<View>;

class FormEditing : public GestureRecognizerDelegate {
 public:
  // Installs the behaviour on `root` once; a second call returns the first form.
  static std::shared_ptr<FormEditing> install(const ViewPtr& root);
  // The form nearest around `view` (its own root included), if any.
  static std::shared_ptr<FormEditing> of(const View& view);
  ~FormEditing() override;
  FormEditing(const FormEditing&) = delete;
  FormEditing& operator=(const FormEditing&) = delete;

  // False leaves the last field editing after its return key (a screen that submits instead).
  bool endsEditingOnLastReturn() const { return endsOnLast_; }
  void setEndsEditingOnLastReturn(bool ends) { endsOnLast_ = ends; }

  // The form's text inputs that can take focus now (shown, enabled), top to bottom, then left to
  // right among those with the same top.
  std::vector<ViewPtr> fields() const;
  // The return key of `field` (the field's delegate has allowed it): focus moves to the next
  // field that takes it, or editing ends after the last.
  void returnPressed(View& field);

  // The tap outside the fields (GestureRecognizerDelegate).
  bool gestureRecognizerShouldReceiveTouch(GestureRecognizer& recognizer, const Touch& touch) override;
  bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(GestureRecognizer&,
                                                                           GestureRecognizer&) override {
    return true;
  }

 private:
  explicit FormEditing(const ViewPtr& root);
  bool claims(const View& view) const;
  void tappedOutside();

  std::weak_ptr<View> root_;  // the root owns this form
  std::unique_ptr<KeyboardAvoidance> avoidance_;
  std::shared_ptr<TapGestureRecognizer> tap_;
  bool endsOnLast_ = true;
};

}  // namespace ui
