#pragma once
// Rows for a file message (icon, name, size, state; a tap on a file on the device raises
// "NQRouterEventScanFile") and a shared card (a tap raises "NQRouterEventShareTapEvent"). Both
// place their content at the layout's picture rectangle. No screen registers them yet. The table
// owns the cells; main thread only.

#include "CHAT/VW/CELL/OVIMAdvisoryBaseCell.h"
#include "CHAT/VW/MORE/OVIMFileButton.h"
#include "CHAT/VW/MORE/OVIMShareButton.h"

#include <optional>
#include <string>

class OVIMAdvisoryFileCell : public OVIMAdvisoryBaseCell {
 public:
  using OVIMAdvisoryBaseCell::OVIMAdvisoryBaseCell;
  const std::shared_ptr<OVIMFileButton>& fileButton();
  void setDataModel(std::shared_ptr<OVIMMessageDataModel> message) override;
  // "Chat/File"/"<key>_<name>.<extension>" of the file; none without a folder.
  std::optional<std::string> localFilePath() const;
  void fileBtnClicked();

 protected:
  void buildViews() override;

 private:
  std::shared_ptr<OVIMFileButton> fileButton_;
};

class OVIMAdvisoryShareCell : public OVIMAdvisoryBaseCell {
 public:
  using OVIMAdvisoryBaseCell::OVIMAdvisoryBaseCell;
  const std::shared_ptr<OVIMShareButton>& shareButton();
  void setDataModel(std::shared_ptr<OVIMMessageDataModel> message) override;
  void shareBtnClicked();

 protected:
  void buildViews() override;

 private:
  std::shared_ptr<OVIMShareButton> shareButton_;
};
