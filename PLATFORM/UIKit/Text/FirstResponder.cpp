#include "UIKit/Text/FirstResponder.h"

#include "UIKit/Text/Keyboard.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {
struct Entry {
  std::weak_ptr<View> root;
  std::weak_ptr<View> responder;
};

std::vector<Entry>& entries() {
  static std::vector<Entry> all;
  return all;
}

std::weak_ptr<View>& latest() {
  static std::weak_ptr<View> view;
  return view;
}

const View* rootOf(const View& view) {
  const View* v = &view;
  for (auto s = v->superview(); s; s = s->superview()) v = s.get();
  return v;
}

// The entry of `view`'s tree; stale entries (a gone root or responder) are dropped on the way.
Entry* entryFor(const View& view) {
  auto& all = entries();
  all.erase(std::remove_if(all.begin(), all.end(),
                           [](const Entry& e) { return e.root.expired() || e.responder.expired(); }),
            all.end());
  const View* root = rootOf(view);
  for (auto& e : all)
    if (e.root.lock().get() == root) return &e;
  return nullptr;
}
}  // namespace

ViewPtr FirstResponder::inTreeOf(const View& anyView) {
  Entry* e = entryFor(anyView);
  return e ? e->responder.lock() : nullptr;
}

ViewPtr FirstResponder::current() {
  auto v = latest().lock();
  return v && isFirst(*v) ? v : nullptr;
}

bool FirstResponder::isFirst(const View& view) {
  Entry* e = entryFor(view);
  return e && e->responder.lock().get() == &view;
}

bool FirstResponder::become(View& view) {
  if (isFirst(view)) return true;
  auto self = view.weak_from_this().lock();
  if (!self || !view.canBecomeFirstResponder()) return false;
  ViewPtr previous = inTreeOf(view);
  if (previous && !previous->canResignFirstResponder()) return false;
  const View* root = rootOf(view);
  if (Entry* e = entryFor(view)) {
    e->responder = self;
  } else {
    auto rootPtr = const_cast<View*>(root)->weak_from_this();
    entries().push_back({rootPtr, self});
  }
  latest() = self;
  if (previous) previous->didResignFirstResponder();
  view.didBecomeFirstResponder();
  Keyboard::shared().responderDidChange(&view);
  return true;
}

bool FirstResponder::resign(View& view, bool force) {
  if (!isFirst(view)) return true;
  if (!force && !view.canResignFirstResponder()) return false;
  auto keep = view.shared_from_this();
  Entry* e = entryFor(view);
  if (e) e->responder.reset();
  view.didResignFirstResponder();
  // Only the responder that holds the keyboard takes it down.
  if (latest().lock().get() == &view) Keyboard::shared().responderDidChange(nullptr);
  return true;
}

bool FirstResponder::endEditingIn(View& subtree, bool force) {
  ViewPtr responder = inTreeOf(subtree);
  if (!responder || !responder->isDescendantOf(subtree)) return true;
  return resign(*responder, force);
}

void FirstResponder::viewWillLeaveTree(View& view) { endEditingIn(view, true); }

// View's side ---------------------------------------------------------------------------------

bool View::becomeFirstResponder() { return FirstResponder::become(*this); }

bool View::resignFirstResponder() { return FirstResponder::resign(*this, false); }

bool View::isFirstResponder() const { return FirstResponder::isFirst(*this); }

bool View::endEditing(bool force) { return FirstResponder::endEditingIn(*this, force); }

}  // namespace ui
