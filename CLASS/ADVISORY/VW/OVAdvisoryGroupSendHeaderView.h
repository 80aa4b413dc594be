#pragma once
// The receivers above a group send in the chat screen: their number and their names, folded to
// three lines with an unfold link, and until the first message a line on what sending does; a tap on the names switches between 3 and 20 lines, resizes the
// header and tells the chat screen to lay its table out again. The chat screen's table holds it;
// main thread only.

#include "CHAT/ML/DATA/OVIMListModel.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class OVAdvisoryGroupSendHeaderView : public ui::View {
 public:
  static std::shared_ptr<OVAdvisoryGroupSendHeaderView> initWithModels(
      const std::vector<std::shared_ptr<OVIMListModel>>& models);

  std::function<void()> updateBlock;
  std::vector<std::shared_ptr<OVIMListModel>> models;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<OVEdgeLabel> receiverLabel;
  std::shared_ptr<ui::Label> hintLabel;
  std::string receiverText;

  void setUpdateBlock(std::function<void()> block) { updateBlock = std::move(block); }
  void setReceiverText(const std::string& text);
  // The height that holds both lines at `width`, the receivers as folded or unfolded now.
  ui::Size systemLayoutSizeFittingCompressed(double width) const;
  // A tap on the names.
  void p_toggle();
  // Once a message went out the empty-history line goes, and the header shrinks.
  void setHintHidden(bool hidden);

  using ui::View::View;

 private:
  void build();
};
