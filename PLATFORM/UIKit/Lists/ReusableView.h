#pragma once
// The base of the views lists hand out and take back: table cells, table header and footer
// views, collection cells and supplementary views. A list parks a view that scrolled away
// under its reuse identifier and hands it out again after prepareForReuse. Held by
// shared_ptr; main thread only.

#include "UIKit/Views/View.h"

#include <memory>
#include <string>
#include <utility>

namespace ui {

class ReusableView : public View {
 public:
  explicit ReusableView(std::string reuseIdentifier = {}) : reuseIdentifier_(std::move(reuseIdentifier)) {}

  // Makes a view and lets it build its subviews once it is held by a shared pointer (views can
  // only take subviews then). Lists create registered classes through this.
  template <class T, class... Args>
  static std::shared_ptr<T> create(Args&&... args) {
    auto view = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<ReusableView&>(*view).buildViews();
    return view;
  }

  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  // Lists name the views their factories make (collection cells are made from a frame alone).
  void setReuseIdentifier(std::string identifier) { reuseIdentifier_ = std::move(identifier); }
  // Called before a parked view is handed out again: subclasses reset what the last row set.
  virtual void prepareForReuse() {}

 protected:
  // Subclasses add their views here and call the inherited version first.
  virtual void buildViews() {}

 private:
  std::string reuseIdentifier_;
};

}  // namespace ui
