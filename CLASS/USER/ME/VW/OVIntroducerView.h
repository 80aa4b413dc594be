#pragma once
// The next-step guide banner: the guide's current card (title, text, an action button) with a
// close button. Closing any banner hides every banner of the same user for 24 hours. Created by
// the Home and Me tabs, which register it with the guide; hidden until the guide hands it a card
// it may show. Main thread only.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>

class OVIntroducerModel;

class OVIntroducerView : public ui::View {
 public:
  // Hidden until the guide hands it a card it may show.
  static std::shared_ptr<OVIntroducerView> create();

  // Marks the Me-tab banner, which never shows the register card; set before registering.
  void setIsInMine(bool inMine) { isInMine_ = inMine; }
  bool isInMine() const { return isInMine_; }

  // Applies the visibility rule, keeps the card and fills the labels and the button.
  void setModel(const std::shared_ptr<OVIntroducerModel>& model);
  const std::shared_ptr<OVIntroducerModel>& model() const { return model_; }
  // More than 24 hours since this user last closed a banner.
  bool shouldShow() const;

  // The close button's work: fade out, hide, remember the moment and tell the guide.
  void p_close();

  void layoutSubviews() override;

  std::shared_ptr<ui::View> container;
  std::shared_ptr<ui::Button> closeButton;
  std::shared_ptr<ui::Button> actionButton;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> contentLabel;

 private:
  void p_setShown(bool shown);
  OVIntroducerView() = default;
  void p_build();
  std::shared_ptr<OVIntroducerModel> model_;
  bool isInMine_ = false;
};
