#pragma once
// The older form of the chat's system line: the message's content as a grey caption with round
// corners, centred on the screen whatever the cell's width. No screen registers it. The table owns
// the cell; main thread only.

#include "CHAT/ML/IM/OVAdvisoryFrame.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Lists/TableViewCell.h"

#include <memory>
#include <string>

class OVIMAdvisorySyeCell : public ui::TableViewCell {
 public:
  using ui::TableViewCell::TableViewCell;
  // A new cell every time; it never takes one from the table's reuse queue.
  static std::shared_ptr<OVIMAdvisorySyeCell> cellWithTableView(ui::TableView& table, const std::string& reusableId);

  const std::shared_ptr<OVAdvisoryFrame>& messageF() const { return messageF_; }
  void setMessageF(std::shared_ptr<OVAdvisoryFrame> frame);
  void layoutSubviews() override;

 protected:
  void buildViews() override;

 private:
  std::shared_ptr<OVAdvisoryFrame> messageF_;
};
