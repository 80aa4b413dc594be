#pragma once
// One preset tile of the promotion page's amount grid: a bordered amount, blue when chosen, grey
// and inert when disabled. A tap runs `selectBlock`. The grid owns its tiles; main thread only.

#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Label;
}

class OVQuickTopupGirdCell : public ui::View {
 public:
  static std::shared_ptr<OVQuickTopupGirdCell> viewWithAmount(const std::string& amount);

  void setSelected(bool selected);
  bool selected() const { return selected_; }
  // A preset without a dollar value cannot be chosen.
  void setDisabled(bool disabled);
  bool disabled() const { return disabled_; }
  const std::string& amount() const { return amount_; }
  std::function<void()> selectBlock;
  std::shared_ptr<ui::Label> amountL;

 private:
  void initWithAmount(const std::string& amount);
  void restyle();
  std::string amount_;
  bool selected_ = false;
  bool disabled_ = false;
};
