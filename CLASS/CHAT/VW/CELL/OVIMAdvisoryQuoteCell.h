#pragma once
// A reply that quotes an earlier message: at the top of the bubble a compact block (a bar, the
// quoted sender, and the quoted text, a thumbnail or a playable voice mark), below it the reply
// text. A tap on the thumbnail opens the image browser on the reply; a tap on the voice mark plays
// the quoted voice. The table owns the cell; main thread only.

#include "CHAT/TOOL/OVApplicationRecordManager.h"
#include "CHAT/VW/CELL/OVIMAdvisoryBaseCell.h"
#include "UIKit/Text/LinkLabel.h"

#include <memory>
#include <optional>
#include <string>

class OVIMAdvisoryQuoteCell : public OVIMAdvisoryBaseCell, public OVApplicationRecordManagerDelegate {
 public:
  using OVIMAdvisoryBaseCell::OVIMAdvisoryBaseCell;

  std::shared_ptr<ui::View> quoteContainer;
  std::shared_ptr<ui::View> lineView;
  std::shared_ptr<ui::View> seperator;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> contentLabel;
  std::shared_ptr<ui::ImageView> imgView;
  std::shared_ptr<ui::ImageView> audioImageView;
  std::shared_ptr<ui::Label> audioTimeLabel;
  std::shared_ptr<ui::LinkLabel> chatLabel;

  void setDataModel(std::shared_ptr<OVIMMessageDataModel> message) override;
  void p_imageTapAction();
  void p_voiceTapAction();
  void voiceDidPlayFinished() override;
  void urlSkip(const std::string& url);

  // The quoted voice's duration as the block shows it: 3.5 → "3.5’’ ".
  static std::string quotedDurationText(double seconds);

 protected:
  void buildViews() override;

 private:
  void setupViews();
  std::optional<OVIMMessageDataModel> quotedMessage() const;
};
