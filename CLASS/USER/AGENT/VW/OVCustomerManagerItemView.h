#pragma once
// A light tile of the account-manager card: a small grey title over its value, both centred.
// The opener sets both texts. Owned by its card; main thread only.

#include "UIKit/Views/View.h"

#include <memory>

namespace ui {
class Label;
}

class OVCustomerManagerItemView : public ui::View {
 public:
  static std::shared_ptr<OVCustomerManagerItemView> init();

  std::shared_ptr<ui::Label> titleLabel, contentLabel;

 private:
  void build();
};
