#pragma once
// A short-video row: the video's cover cut to the bubble; the first tap starts a silent preview
// that loops in the row, the next opens the full-screen player. A received video not yet on the
// device is fetched first (its copy named by a hash of its address), and a cover not yet made is
// read off the main thread: a spinner on a grey bubble meanwhile, the picture-failure image when
// the video cannot be fetched or is no movie. The table owns the cell; releasing it ends every
// running preview. While the full-screen player shows the row's video the preview rests (one
// decode of the file at a time) and, once the player has closed and given the file back, goes on
// from the frame it had reached. Main thread only.

#include "CHAT/TOOL/VIDEO/ICAVPlayer.h"
#include "CHAT/VW/CELL/OVIMAdvisoryBaseCell.h"

#include <optional>
#include <string>

class OVIMAdvisoryVideoCell : public OVIMAdvisoryBaseCell, public ICAVPlayerDelegate {
 public:
  using OVIMAdvisoryBaseCell::OVIMAdvisoryBaseCell;
  ~OVIMAdvisoryVideoCell() override;

  const std::shared_ptr<ui::Button>& imageBtn();
  const std::shared_ptr<ui::Button>& topBtn();
  const std::shared_ptr<ui::ActivityIndicatorView>& loadingView();
  void setDataModel(std::shared_ptr<OVIMMessageDataModel> message) override;

  void firstPlay();
  void reloadStart();
  void stopVideo();
  void imageBtnClick();
  void videoPlay(const std::string& path);
  void didClosePlayerView() override;

 protected:
  void buildViews() override;

 private:
  // The playable file of the shown message.
  std::optional<std::string> playablePath() const;
  // Asks for the local copy's cover; it is shown if the row still shows the same message.
  void requestCover();
  void showCover(const ui::ImagePtr& cover);
  // While the copy is fetched or its cover made (`loading`), or after either failed.
  void showWithoutCover(bool loading);
  // Decodes the preview from its frame `fromFrame` on, looping from the first at its end.
  void startPreview(std::size_t fromFrame);
  // A preview frame in the bubble shape of the cover.
  ui::ImagePtr bubbleFrame(const ui::ImagePtr& frame) const;

  std::shared_ptr<ui::Button> imageBtn_, topBtn_;
  std::shared_ptr<ui::ActivityIndicatorView> loadingView_;
  std::string previewFile_;
  std::size_t previewFrame_ = 0;  // frames of the preview's current run shown so far
  bool previewRests_ = false;     // under the full-screen player
};
