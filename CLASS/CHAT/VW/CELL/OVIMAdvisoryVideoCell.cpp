#include "CHAT/VW/CELL/OVIMAdvisoryVideoCell.h"

#include "CHAT/TOOL/OVApplicationFileTool.h"
#include "CHAT/TOOL/OVApplicationMediaManager.h"
#include "CHAT/TOOL/UIImage+chat.h"
#include "CHAT/TOOL/VIDEO/ICAVPlayer.h"
#include "CHAT/TOOL/VIDEO/KelvoPlayManager.h"
#include "CHAT/TOOL/VIDEO/OVApplicationVideoManager.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Audit/ScreenAudit.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"


OVIMAdvisoryVideoCell::~OVIMAdvisoryVideoCell() { KelvoPlayManager::sharedInstance().cancelAllVideo(); }

const std::shared_ptr<ui::Button>& OVIMAdvisoryVideoCell::imageBtn() {
  if (!imageBtn_) {
    imageBtn_ = std::make_shared<ui::Button>();
    imageBtn_->setCornerRadius(5);
    imageBtn_->setClipsToBounds(true);
    imageBtn_->setAccessibilityLabel(OVLocalizedString("Chat_Video_Cover"));
    auto weak = foundation::weakSelf(this);
    imageBtn_->addTarget([weak](ui::Control&, ui::ControlEvent) {
      if (auto me = weak.lock()) me->imageBtnClick();
    }, ui::ControlEventTouchUpInside);
  }
  return imageBtn_;
}

const std::shared_ptr<ui::Button>& OVIMAdvisoryVideoCell::topBtn() {
  if (!topBtn_) {
    topBtn_ = std::make_shared<ui::Button>();
    topBtn_->setCornerRadius(5);
    topBtn_->setClipsToBounds(true);
    topBtn_->setAccessibilityLabel(OVLocalizedString("Chat_Video_Cover"));
    auto weak = foundation::weakSelf(this);
    topBtn_->addTarget([weak](ui::Control&, ui::ControlEvent) {
      if (auto me = weak.lock()) me->firstPlay();
    }, ui::ControlEventTouchUpInside);
  }
  return topBtn_;
}

const std::shared_ptr<ui::ActivityIndicatorView>& OVIMAdvisoryVideoCell::loadingView() {
  if (!loadingView_) {
    loadingView_ = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorViewStyle::Gray);
    loadingView_->setHidesWhenStopped(true);
    loadingView_->setUserInteractionEnabled(false);
  }
  return loadingView_;
}

void OVIMAdvisoryVideoCell::buildViews() {
  OVIMAdvisoryBaseCell::buildViews();
  contentView()->addSubview(imageBtn());
  imageBtn()->addSubview(topBtn());
  imageBtn()->addSubview(loadingView());
}

std::optional<std::string> OVIMAdvisoryVideoCell::playablePath() const {
  if (!modelFrame() || !modelFrame()->model()) return std::nullopt;
  return OVApplicationVideoManager::shareManager().videoPathForMP4(modelFrame()->model()->mediaPath);
}

void OVIMAdvisoryVideoCell::setDataModel(std::shared_ptr<OVIMMessageDataModel> message) {
  OVIMAdvisoryBaseCell::setDataModel(std::move(message));
  if (!modelFrame()) return;
  const OVAdvisoryFrame& L = *modelFrame();
  imageBtn()->setFrame(L.picViewF());
  bubbleView->setImage(nullptr);  // the cover takes the bubble's place
  ui::setAuditExemptions(*bubbleView, ui::AuditMayShowNoPicture);
  const auto path = playablePath();
  if (path) {
    if (auto cover = OVApplicationMediaManager::sharedManager().videoConverPhotoWithVideoPath(
            *path, L.picViewF().size, L.model()->isSender)) {
      return showCover(cover);
    }
  }
  showWithoutCover(true);
  if (path && OVApplicationFileTool::fileExistsAtPath(*path)) return requestCover();
  auto weak = foundation::weakSelf(this);
  const auto requested = dataModel();
  OVApplicationVideoManager::shareManager().getVideoPathWithFileUrl(
      L.model()->mediaPath, [weak, requested](std::optional<std::string> fetched) {
        auto me = weak.lock();
        // The row may show another message by now, or already play the copy.
        if (!me || me->dataModel() != requested || me->topBtn()->isHidden()) return;
        if (fetched) me->requestCover();
        else me->showWithoutCover(false);
      });
}

void OVIMAdvisoryVideoCell::requestCover() {
  const OVAdvisoryFrame& L = *modelFrame();
  const auto path = playablePath();
  if (!path) return showWithoutCover(false);
  auto weak = foundation::weakSelf(this);
  const auto requested = dataModel();
  OVApplicationMediaManager::sharedManager().videoCoverWithVideoPath(
      *path, L.picViewF().size, L.model()->isSender, [weak, requested](ui::ImagePtr cover) {
        auto me = weak.lock();
        // A reused row must not get another row's cover; a running preview keeps its frames.
        if (!me || me->dataModel() != requested || me->topBtn()->isHidden()) return;
        if (cover) me->showCover(cover);
        else me->showWithoutCover(false);
      });
}

void OVIMAdvisoryVideoCell::showCover(const ui::ImagePtr& cover) {
  loadingView()->stopAnimating();
  imageBtn()->setBackgroundColor(ui::Color::clear());
  imageBtn()->setImage(cover);
  bubbleView->setUserInteractionEnabled(true);
  topBtn()->setFrame({0, 0, cover->size().width, cover->size().height});
}

void OVIMAdvisoryVideoCell::showWithoutCover(bool loading) {
  const ui::Size size = modelFrame()->picViewF().size;
  imageBtn()->setBackgroundColor(OVApplicationThemeManager::sharedManager().darkBackgroundColor);
  imageBtn()->setImage(loading ? nullptr : OVApplicationMediaManager::sharedManager().placeholderImage());
  bubbleView->setUserInteractionEnabled(false);
  topBtn()->setFrame(ui::Rect{});  // nothing to play yet
  loadingView()->setCenter({size.width / 2, size.height / 2});
  if (loading) loadingView()->startAnimating();
  else loadingView()->stopAnimating();
}

void OVIMAdvisoryVideoCell::firstPlay() {
  const auto path = playablePath();
  if (!path || !OVApplicationFileTool::fileExistsAtPath(*path)) return;
  reloadStart();
  topBtn()->setHidden(true);
}

void OVIMAdvisoryVideoCell::reloadStart() { startPreview(0); }

void OVIMAdvisoryVideoCell::startPreview(std::size_t fromFrame) {
  const auto path = playablePath();
  if (!path) return;
  previewFile_ = *path;
  previewFrame_ = fromFrame;
  auto weak = foundation::weakSelf(this);
  auto& player = KelvoPlayManager::sharedInstance();
  player.startWithLocalPath(*path, [weak](const ui::ImagePtr& image, const std::string& file) {
    auto me = weak.lock();
    if (!me || file != me->previewFile_) return;
    me->imageBtn()->setImage(me->bubbleFrame(image));
    ++me->previewFrame_;
  }, fromFrame);
  player.reloadVideo([weak](const std::string& file) {
    dispatch::main().async([weak, file] {
      auto me = weak.lock();
      if (!me || file != me->previewFile_) return;
      me->previewFrame_ = 0;
      // Loops while the row lives; an end that came just before the player opened waits for its close.
      if (!me->previewRests_) me->reloadStart();
    });
  }, *path);
}

ui::ImagePtr OVIMAdvisoryVideoCell::bubbleFrame(const ui::ImagePtr& frame) const {
  // Each frame takes the cover's bubble, tail and all, so the playing message keeps its place.
  if (!frame || !modelFrame() || !modelFrame()->model()) return frame;
  return makeArrowImageWithSize(modelFrame()->picViewF().size, frame, modelFrame()->model()->isSender);
}

void OVIMAdvisoryVideoCell::stopVideo() {
  topBtn()->setHidden(false);
  KelvoPlayManager::sharedInstance().cancelVideo(previewFile_);
}

void OVIMAdvisoryVideoCell::imageBtnClick() {
  if (!topBtn()->isHidden()) return;  // the preview has not started: the first tap is topBtn's
  if (const auto path = playablePath()) videoPlay(*path);
}

void OVIMAdvisoryVideoCell::videoPlay(const std::string& path) {
  // The player covers the row: its preview would decode the same file a second time unseen.
  if (topBtn()->isHidden() && path == previewFile_) {
    KelvoPlayManager::sharedInstance().cancelVideo(previewFile_);
    previewRests_ = true;
  }
  auto player = ICAVPlayer::initWithPlayerURL("file://" + path);
  player->delegate = foundation::weakSelf(this);
  player->presentFromVideoView(imageBtn(), nullptr, true, nullptr);
}

void OVIMAdvisoryVideoCell::didClosePlayerView() {
  if (!previewRests_) return;
  previewRests_ = false;
  // Only if the row still wants its preview: not stopped nor showing another message meanwhile.
  if (topBtn()->isHidden() && playablePath() == previewFile_) startPreview(previewFrame_);
}
