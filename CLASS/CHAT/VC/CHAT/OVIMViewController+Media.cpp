// The chat screen's side of the short-video panel: it raises the input area to show the panel
// and starts the camera preview in it. A recorded video or a picked file is not sent.
#include "CHAT/VC/CHAT/OVIMViewController.h"

#include "CHAT/TOOL/VIDEO/OVApplicationVideoManager.h"
#include "CHAT/VW/MORE/OVIMVideoView.h"
#include "Foundation/Timer.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Application/Screen.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

void OVIMViewController::chatBoxViewControllerDidVideoViewAppeared(OVIMBoxViewController& box,
                                                                   const std::shared_ptr<OVIMVideoView>& videoView) {
  const double W = ui::Screen::mainScreen().shorterSide();
  const double H = ui::Screen::mainScreen().size().height;
  chatBoxViewControllerDidChangeChatBoxHeight(box, OVIMBox::boxHeight());
  videoView->setHidden(false);
  auto weak = foundation::weakSelf(this);
  std::weak_ptr<OVIMVideoView> weakVideo = videoView;
  ui::animate(0.5, [weak, W, H] {
    auto self = weak.lock();
    if (!self) return;
    auto table = self->tableView()->ui::View::frame();
    table.size.height = 0.36 * H - QDLDeviceInfo::safeAreaTopAdapter(64);
    self->tableView()->setFrame(table);
    self->chatBoxVC()->view()->setFrame({0, 0.36 * H + 64, W, 0.64 * H});
    self->scrollToBottom();
  }, [weak, weakVideo](bool) {
    auto self = weak.lock();
    auto video = weakVideo.lock();
    if (!self || !video) return;
    self->chatBoxVC()->chatBox()->setStatus(OVIMBoxStatusVideo);
    OVApplicationVideoManager::shareManager().setVideoPreviewLayer(video->viewWithTag(OVIMVideoView::kPreviewTag));
    std::weak_ptr<ui::View> loading = video->viewWithTag(OVIMVideoView::kLoadingTag);
    foundation::Timer::scheduledTimerWithTimeInterval(1, false, [loading](foundation::Timer&) {
      if (auto label = loading.lock()) label->removeFromSuperview();
    });
  });
}
