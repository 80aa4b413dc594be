#include "UIKit/Text/FormEditing.h"

#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Gestures/Touch.h"
#include "UIKit/Text/FirstResponder.h"
#include "UIKit/Text/KeyboardAvoidance.h"
#include "UIKit/Text/TextInput.h"
#include "UIKit/Views/Control.h"
#include "UIKit/Views/View.h"

#include <algorithm>

namespace ui {

namespace {

// The key of the associated object that ties a form to its root view.
const char kFormKey = 0;

bool isTextInput(const View& v) { return dynamic_cast<const TextInput*>(&v) != nullptr; }

// Shown between `v` and `root`, and enabled when it is a control.
bool takesFocusNow(const View& v, const View& root) {
  if (auto control = dynamic_cast<const Control*>(&v); control && !control->isEnabled()) return false;
  for (const View* a = &v; a; a = a->superview().get()) {
    if (a->isHidden() || a->alpha() <= 0.01) return false;
    if (a == &root) return true;
  }
  return false;
}

void collectInputs(const ViewPtr& v, std::vector<ViewPtr>& out) {
  if (isTextInput(*v)) out.push_back(v);
  for (const auto& sub : v->subviews()) collectInputs(sub, out);
}

}  // namespace

std::shared_ptr<FormEditing> FormEditing::install(const ViewPtr& root) {
  if (auto existing = std::static_pointer_cast<FormEditing>(root->associatedObject(&kFormKey))) return existing;
  std::shared_ptr<FormEditing> form(new FormEditing(root));
  root->setAssociatedObject(&kFormKey, form);
  std::weak_ptr<FormEditing> weak = form;
  form->tap_ = std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer&) {
    if (auto f = weak.lock()) f->tappedOutside();
  });
  // The tap only watches: whatever else the finger does still happens.
  form->tap_->setCancelsTouchesInView(false);
  form->tap_->setDelegate(form);
  root->addGestureRecognizer(form->tap_);
  return form;
}

FormEditing::FormEditing(const ViewPtr& root)
    : root_(root), avoidance_(std::make_unique<KeyboardAvoidance>([this](const View& v) { return claims(v); })) {}

FormEditing::~FormEditing() = default;

std::shared_ptr<FormEditing> FormEditing::of(const View& view) {
  for (const View* v = &view; v; v = v->superview().get())
    if (auto form = v->associatedObject(&kFormKey)) return std::static_pointer_cast<FormEditing>(form);
  return nullptr;
}

bool FormEditing::claims(const View& view) const { return of(view).get() == this; }

std::vector<ViewPtr> FormEditing::fields() const {
  auto root = root_.lock();
  if (!root) return {};
  std::vector<ViewPtr> inputs;
  collectInputs(root, inputs);
  std::erase_if(inputs, [&](const ViewPtr& v) { return !claims(*v) || !takesFocusNow(*v, *root); });
  std::vector<std::pair<Rect, ViewPtr>> placed;
  for (auto& v : inputs) placed.emplace_back(v->convertRectTo(v->bounds(), root.get()), v);
  std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
    if (a.first.minY() != b.first.minY()) return a.first.minY() < b.first.minY();
    return a.first.minX() < b.first.minX();
  });
  std::vector<ViewPtr> out;
  for (auto& p : placed) out.push_back(std::move(p.second));
  return out;
}

void FormEditing::returnPressed(View& field) {
  // A screen that acted on the return key itself (submitted, moved focus) has the last word.
  if (!field.isFirstResponder()) return;
  const auto order = fields();
  auto at = std::find_if(order.begin(), order.end(), [&](const ViewPtr& v) { return v.get() == &field; });
  if (at != order.end()) {
    for (auto next = at + 1; next != order.end(); ++next)
      if ((*next)->becomeFirstResponder()) {
        avoidance_->revealFirstResponder(true);
        return;
      }
  }
  if (endsOnLast_) field.resignFirstResponder();
}

bool FormEditing::gestureRecognizerShouldReceiveTouch(GestureRecognizer&, const Touch& touch) {
  auto root = root_.lock();
  auto responder = root ? FirstResponder::inTreeOf(*root) : nullptr;
  if (!responder || !claims(*responder)) return false;
  // A touch on a field focuses that field instead.
  for (auto v = touch.view(); v; v = v->superview()) {
    if (isTextInput(*v)) return false;
    if (v == root) break;
  }
  return true;
}

void FormEditing::tappedOutside() {
  auto root = root_.lock();
  auto responder = root ? FirstResponder::inTreeOf(*root) : nullptr;
  if (responder && claims(*responder)) responder->resignFirstResponder();
}

}  // namespace ui
