#pragma once
// The bubble rows of text, picture and voice messages and the centred system line (group events,
// day rows). Every frame comes from the message's layout. The table owns the cells; main thread.

#include "CHAT/TOOL/OVApplicationRecordManager.h"
#include "CHAT/VW/CELL/OVIMAdvisoryBaseCell.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Text/LinkLabel.h"

#include <memory>
#include <functional>
#include <string>
#include <vector>

class OVApplicationMediaManager;
class OVIMPhotoBrowserViewController;

// A text row: the message with custom expressions drawn inline and its links tappable.
class OVIMAdvisoryTextCell : public OVIMAdvisoryBaseCell {
 public:
  using OVIMAdvisoryBaseCell::OVIMAdvisoryBaseCell;
  std::shared_ptr<ui::LinkLabel> chatLabel;
  void setDataModel(std::shared_ptr<OVIMMessageDataModel> message) override;
  // Raises "NQRouterEventURLSkip" with {"url": url}.
  void urlSkip(const std::string& url);
  // An "http" or "https" address opens; any other text shows the invalid-link alert.
  void attemptOpenURL(const std::string& url);

 protected:
  void buildViews() override;
};

// A picture row: the picture cut to the bubble's shape, no bubble behind it; a tap opens the
// image browser.
class OVIMAdvisoryImageCell : public OVIMAdvisoryBaseCell {
 public:
  using OVIMAdvisoryBaseCell::OVIMAdvisoryBaseCell;
  std::shared_ptr<ui::Button> imageBtn;
  std::shared_ptr<ui::Button> shareBtn;  // never placed
  void setDataModel(std::shared_ptr<OVIMMessageDataModel> message) override;
  void handle(const OVAdvisoryFrame& frame, OVApplicationMediaManager& manager, const ui::ImagePtr& image);
  void imageBtnClick();

 protected:
  void buildViews() override;
};

// A voice row: play icon, playing animation and duration; a tap fetches, converts and plays.
class OVIMAdvisoryVoiceCell : public OVIMAdvisoryBaseCell, public OVApplicationRecordManagerDelegate {
 public:
  using OVIMAdvisoryBaseCell::OVIMAdvisoryBaseCell;
  std::shared_ptr<ui::Label> durationLabel;
  std::shared_ptr<ui::ImageView> statusImageView;
  std::shared_ptr<ui::ImageView> gifImageView;
  std::shared_ptr<ui::Button> voiceButton;
  std::shared_ptr<ui::View> redView;  // always hidden
  void setDataModel(std::shared_ptr<OVIMMessageDataModel> message) override;
  void voiceButtonClicked();
  void voiceDidPlayFinished() override;

 protected:
  void buildViews() override;
};

// A new cell of the default style without selection look, never one from a reuse queue.
template <class T>
std::shared_ptr<T> newUnqueuedChatCell(const std::string& reusableId) {
  auto cell = ui::ReusableView::create<T>(ui::TableViewCellStyle::Default, reusableId);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  return cell;
}

// A centred grey line: a group event's ready-made text, else the content (a day row).
class OVIMSystemCell : public ui::TableViewCell {
 public:
  using ui::TableViewCell::TableViewCell;
  // Always a new cell: system rows never share one.
  static std::shared_ptr<OVIMSystemCell> cellWithTableView(ui::TableView& table, const std::string& reusableId);
  const std::shared_ptr<OVAdvisoryFrame>& messageF() const { return messageF_; }
  void setMessageF(std::shared_ptr<OVAdvisoryFrame> frame);
  std::shared_ptr<ui::Label> contentLabel() const { return contentLabel_.lock(); }

 protected:
  void buildViews() override;

 private:
  std::shared_ptr<OVAdvisoryFrame> messageF_;
  std::weak_ptr<ui::Label> contentLabel_;
};

// The shown part of a message text (see OVAdvisoryShownText) as rows draw it: custom expressions
// inline, in the label's font and colour.
ui::AttributedString chatRenderedText(const std::string& shownText, const ui::Label& label);
// A row's message text in its link label; the "show all" line of a cut text links to
// kAdvisoryShowAllLink.
void setChatText(ui::LinkLabel& label, const std::string& content);
// Opens the whole message text over the current screen.
void openChatFullText(const std::string& content);
// The frames of the playing animation, light on the user's own bubbles.
std::vector<ui::ImagePtr> chatPlayingFrames(bool light);
// Voice play shared by the voice row and the quote row: the local copy of `fileUrl`, converted
// beside it to WAV and played, with `delegate` told of the end; `started` runs once playing.
void playChatVoice(const std::string& fileUrl, std::weak_ptr<OVApplicationRecordManagerDelegate> delegate,
                   std::function<void()> started);
// Opens the image browser on the screen now on top, for `message`, with share and quote wired
// to the chat screen.
void presentChatPhotoBrowser(const ui::ImagePtr& image, const std::shared_ptr<OVIMMessageDataModel>& message,
                             const std::weak_ptr<OVIMViewController>& chat);
