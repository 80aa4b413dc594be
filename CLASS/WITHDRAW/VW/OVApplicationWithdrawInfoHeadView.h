#pragma once
// The header card of the payee summaries: a headline, a one-line hint and an edit button that
// hands control back to the host, which opens its payee form. 137 points high whatever the
// texts. The host's table holds it; main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

class OVApplicationWithdrawInfoHeadView : public ui::View {
 public:
  static std::shared_ptr<OVApplicationWithdrawInfoHeadView> create();

  const std::shared_ptr<ui::Label>& nameLabel();
  const std::shared_ptr<ui::Label>& subNameLabel();
  const std::shared_ptr<ui::Button>& editButton();
  void setOnEditActionBlock(std::function<void()> block) { onEditActionBlock = std::move(block); }
  void p_onEditAction();

  ui::ViewPtr bgView;
  std::function<void()> onEditActionBlock;

 private:
  void setupView();
  std::shared_ptr<ui::Label> nameLabel_, subNameLabel_;
  std::shared_ptr<ui::Button> editButton_;
};
