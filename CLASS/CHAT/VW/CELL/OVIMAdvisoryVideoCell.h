#pragma once
// A short-video row: the video's cover cut to the bubble; the first tap starts a silent preview
// that loops in the row, the next opens the full-screen player. A received video not yet on the
// device is fetched first (its copy named by a hash of its address): a spinner on a grey bubble while it comes, the picture-failure image
// when it cannot be fetched or is no movie. The table owns the cell; releasing it ends every
// running preview. Main thread only.

#include "CHAT/VW/CELL/OVIMAdvisoryBaseCell.h"

#include <optional>
#include <string>

class OVIMAdvisoryVideoCell : public OVIMAdvisoryBaseCell {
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

 protected:
  void buildViews() override;

 private:
  // The playable file of the shown message.
  std::optional<std::string> playablePath() const;
  // The cover of the local copy, when there is one that is a movie; false otherwise.
  bool showCover();
  // While the copy is fetched (`loading`), or after it failed.
  void showWithoutCover(bool loading);

  std::shared_ptr<ui::Button> imageBtn_, topBtn_;
  std::shared_ptr<ui::ActivityIndicatorView> loadingView_;
  std::string previewFile_;
};
