#pragma once
// The rows of the group-send history, one kind per message type: a card with the receiver line
// (folded to three lines with an unfold link), the content area the kinds fill (text, picture,
// voice) and the delete and send-another actions. A row shows what its record says; the history
// owns the records, their fold flags and which voice plays. The table owns the rows; main thread.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <memory>
#include <string>

struct OVIMMulitiSendModel;
class OVAdvisoryGroupSendPlayback;

class OVAdvisoryGroupSendListCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVAdvisoryGroupSendListCell)
  // The row kind's reuse identifier for a message type.
  static std::string cellIDForFileType(const std::string& fileType);
  // The row's height at `width`: card, receiver line as folded or not, content and actions.
  static double heightForModel(const OVIMMulitiSendModel& model, double width);

  std::function<void()> block, deleteBlock, anotherBlock;
  bool value = false;  // unfolded
  std::shared_ptr<OVIMMulitiSendModel> model;
  ui::ViewPtr container;
  std::shared_ptr<OVEdgeLabel> receiverLabel;
  ui::ViewPtr contentContaniner;
  ui::ViewPtr seperator;
  std::shared_ptr<ui::Button> deleteButton;
  std::shared_ptr<ui::Button> onceMoreButton;
  std::string receiverText;

  void setBlock(std::function<void()> b) { block = std::move(b); }
  void setDeleteBlock(std::function<void()> b) { deleteBlock = std::move(b); }
  void setAnotherBlock(std::function<void()> b) { anotherBlock = std::move(b); }
  virtual void setModel(std::shared_ptr<OVIMMulitiSendModel> record);
  void setReceiverText(const std::string& text);
  void setValue(bool unfolded);

  void qrn_onInitViews() override;
  void layoutSubviews() override;

 protected:
  // The content area's height at the card's width.
  virtual double contentHeight(double /*cardWidth*/) const { return 0; }
  virtual void layoutContent(double /*cardWidth*/) {}
};

class OVAdvisoryGroupSendListTextCell : public OVAdvisoryGroupSendListCell {
 public:
  using OVAdvisoryGroupSendListCell::OVAdvisoryGroupSendListCell;
  OV_CELL_CLASS(OVAdvisoryGroupSendListTextCell)
  std::shared_ptr<ui::Label> contentLabel;
  void setModel(std::shared_ptr<OVIMMulitiSendModel> record) override;
  void qrn_onInitViews() override;

 protected:
  double contentHeight(double cardWidth) const override;
  void layoutContent(double cardWidth) override;
};

class OVAdvisoryGroupSendListImageCell : public OVAdvisoryGroupSendListCell {
 public:
  using OVAdvisoryGroupSendListCell::OVAdvisoryGroupSendListCell;
  OV_CELL_CLASS(OVAdvisoryGroupSendListImageCell)
  std::shared_ptr<ui::ImageView> iconImageView;
  void setModel(std::shared_ptr<OVIMMulitiSendModel> record) override;
  void qrn_onInitViews() override;

 protected:
  double contentHeight(double) const override { return 98; }
  void layoutContent(double cardWidth) override;
};

class OVAdvisoryGroupSendListVoiceCell : public OVAdvisoryGroupSendListCell {
 public:
  using OVAdvisoryGroupSendListCell::OVAdvisoryGroupSendListCell;
  OV_CELL_CLASS(OVAdvisoryGroupSendListVoiceCell)
  // "%.0f’’" of the seconds.
  static std::string durationText(double seconds);

  // Given by the history before setModel; the row reads its look from it.
  std::weak_ptr<OVAdvisoryGroupSendPlayback> playback;
  bool playing = false;
  ui::ViewPtr voiceContainer;
  std::shared_ptr<ui::Button> voiceButton;
  std::shared_ptr<ui::ImageView> voiceImageView;
  std::shared_ptr<ui::Label> voiceTimeLabel;
  void setModel(std::shared_ptr<OVIMMulitiSendModel> record) override;
  void voiceButtonClicked();
  void qrn_onInitViews() override;

 protected:
  double contentHeight(double) const override { return 42; }
  void layoutContent(double cardWidth) override;
};
