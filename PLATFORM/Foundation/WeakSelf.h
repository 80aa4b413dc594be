#pragma once
// weakSelf(this): a weak reference to an object as its own class, for the callbacks it hands out
// (a button's action, a timer's block, a request's completion) that must not keep it alive. The
// classes that enable shared_from_this do it once at their root (View, ViewController, gesture
// recognizers, managers), so `weak_from_this()` answers with the root's type; this free template
// works for all of them without touching each root, and takes the class from `this`. Empty when
// the object is not held by a shared_ptr (yet: inside its constructor). Any thread.

#include <memory>

namespace foundation {

template <class T>
std::weak_ptr<T> weakSelf(T* self) {
  return std::static_pointer_cast<T>(self->weak_from_this().lock());
}

}  // namespace foundation
