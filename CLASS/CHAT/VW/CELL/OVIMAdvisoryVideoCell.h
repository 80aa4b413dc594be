#pragma once
// A short-video row: the video's cover cut to the bubble; the first tap starts a silent preview
// that loops in the row, the next opens the full-screen player. No screen registers it yet. The
// table owns the cell; releasing it ends every running preview. Main thread only.

#include "CHAT/VW/CELL/OVIMAdvisoryBaseCell.h"

#include <optional>
#include <string>

class OVIMAdvisoryVideoCell : public OVIMAdvisoryBaseCell {
 public:
  using OVIMAdvisoryBaseCell::OVIMAdvisoryBaseCell;
  ~OVIMAdvisoryVideoCell() override;

  const std::shared_ptr<ui::Button>& imageBtn();
  const std::shared_ptr<ui::Button>& topBtn();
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

  std::shared_ptr<ui::Button> imageBtn_, topBtn_;
  std::string previewFile_;
};
