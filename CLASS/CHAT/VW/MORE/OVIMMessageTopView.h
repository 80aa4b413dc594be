#pragma once
// A one-line header of a message: the sender's name and the time ("HH:mm"); the user's own
// messages show the time alone at the right. Nothing places it in a row yet. Owned by its
// superview; main thread only.

#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <memory>
#include <string>

class OVIMMessageTopView : public ui::View {
 public:
  bool isSender = false;
  // Made and added on first read.
  std::shared_ptr<ui::Label> nameLabel();
  std::shared_ptr<ui::Label> timeLabel();

  // `date` in milliseconds since 1970.
  void messageSendName(const std::string& name, bool isSender, std::int64_t date);
  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> makeLabel(ui::TextAlignment alignment);
  std::weak_ptr<ui::Label> nameLabel_, timeLabel_;  // held as subviews
};
