#include "CHAT/VW/CELL/OVIMAdvisoryFileCells.h"

#include "CATEGORY/NSString+Common.h"
#include "CHAT/TOOL/OVAdvisoryHelper.h"
#include "CHAT/TOOL/OVApplicationFileTool.h"
#include "CHAT/TOOL/UIResponder+chat.h"
#include "Foundation/WeakSelf.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <filesystem>

// File ----------------------------------------------------------------------------------------

const std::shared_ptr<OVIMFileButton>& OVIMAdvisoryFileCell::fileButton() {
  if (!fileButton_) {
    fileButton_ = OVIMFileButton::create();
    auto weak = foundation::weakSelf(this);
    fileButton_->addTarget([weak](ui::Control&, ui::ControlEvent) {
      if (auto me = weak.lock()) me->fileBtnClicked();
    }, ui::ControlEventTouchUpInside);
  }
  return fileButton_;
}

void OVIMAdvisoryFileCell::buildViews() {
  OVIMAdvisoryBaseCell::buildViews();
  contentView()->addSubview(fileButton());
}

std::optional<std::string> OVIMAdvisoryFileCell::localFilePath() const {
  if (!modelFrame() || !modelFrame()->model() || !modelFrame()->model()->message) return std::nullopt;
  const OVAdvisory& m = *modelFrame()->model()->message;
  const auto info = toDict(m.lnk).value_or(boost::json::object{});
  const auto* n = info.if_contains("n");
  const std::filesystem::path name(n && n->is_string() ? std::string(n->as_string()) : std::string());
  const std::string extension = name.has_extension() ? name.extension().string().substr(1) : std::string();
  return OVApplicationFileTool::filePathWithName(m.fileKey, name.stem().string(), extension);
}

void OVIMAdvisoryFileCell::setDataModel(std::shared_ptr<OVIMMessageDataModel> message) {
  OVIMAdvisoryBaseCell::setDataModel(std::move(message));
  if (!modelFrame()) return;
  // The button lays itself out from its width, so the frame comes first.
  fileButton()->setFrame(modelFrame()->picViewF());
  fileButton()->setMessageModel(modelFrame()->model());
  const auto& V = *modelFrame()->model();
  const auto path = localFilePath();
  const bool exists = path && OVApplicationFileTool::fileExistsAtPath(*path);
  const char* key = V.isSender ? (V.message->deliveryState == 2 ? "Chat_File_Sent" : "Chat_File_Unsent")
                               : (exists ? "Chat_File_Downloaded" : "Chat_File_NotDownloaded");
  fileButton()->identLabel->setText(OVLocalizedString(key));
}

void OVIMAdvisoryFileCell::fileBtnClicked() {
  const auto path = localFilePath();
  if (path && OVApplicationFileTool::fileExistsAtPath(*path)) {
    routerEventWithName(*this, NQRouterEventScanFile,
                        {{MessageKey, modelFrame()}, {"filePath", *path}, {"fileBtn", fileButton()}});
    return;
  }
  // Downloading is not this row's work; the bar only shows that the file is not here yet.
  if (modelFrame() && !modelFrame()->model()->message->fileKey.empty()) fileButton()->progressView->setHidden(false);
}

// Share ---------------------------------------------------------------------------------------

const std::shared_ptr<OVIMShareButton>& OVIMAdvisoryShareCell::shareButton() {
  if (!shareButton_) {
    shareButton_ = std::make_shared<OVIMShareButton>();
    auto weak = foundation::weakSelf(this);
    shareButton_->addTarget([weak](ui::Control&, ui::ControlEvent) {
      if (auto me = weak.lock()) me->shareBtnClicked();
    }, ui::ControlEventTouchUpInside);
  }
  return shareButton_;
}

void OVIMAdvisoryShareCell::buildViews() {
  OVIMAdvisoryBaseCell::buildViews();
  contentView()->addSubview(shareButton());
}

void OVIMAdvisoryShareCell::setDataModel(std::shared_ptr<OVIMMessageDataModel> message) {
  OVIMAdvisoryBaseCell::setDataModel(std::move(message));
  if (!modelFrame()) return;
  shareButton()->setFrame(modelFrame()->picViewF());
  shareButton()->setMessageModel(modelFrame()->model());
}

void OVIMAdvisoryShareCell::shareBtnClicked() {
  routerEventWithName(*this, NQRouterEventShareTapEvent, {{MessageKey, modelFrame()}});
}
