#pragma once
// Shows a chat file that is on the device with a viewer chosen by its extension (letter case
// counts): a web view for HTML, the document preview for office files, PDF and text, an image
// view for pictures, the chat's audio view for sound, and otherwise a page that offers another
// application. Received HTML runs no script and reaches no local file. Main thread.

#include "BASE/OVApplicationBaseViewController.h"
#include "CHAT/VW/MORE/OVIMAudioView.h"
#include "QuickLook/DocumentInteractionController.h"
#include "QuickLook/PreviewController.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/TextView.h"
#include "WebKit/WebView.h"

#include <memory>
#include <string>

class OVIMFileScanViewController : public OVApplicationBaseViewController,
                                   public quicklook::PreviewControllerDataSource,
                                   public quicklook::PreviewControllerDelegate,
                                   public quicklook::DocumentInteractionControllerDelegate {
 public:
  enum class Viewer { Web, Document, Image, Audio, Other };
  // The viewer for a file's extension.
  static Viewer viewerForPath(const std::string& path);

  ~OVIMFileScanViewController() override;

  std::string filePath;  // set by the opener
  std::string orgName;   // the name as sent; the title
  std::string fileURL;

  void viewDidLoad() override;
  void viewWillDisappear(bool animated) override;

  std::weak_ptr<webkit::WebView> webView;
  std::shared_ptr<quicklook::PreviewController> previewController;
  std::shared_ptr<quicklook::DocumentInteractionController> documentInCtr;
  std::weak_ptr<OVIMAudioView> audioView;
  // Where a page the web view could not keep from running scripts shows as text instead.
  std::weak_ptr<ui::TextView> plainTextView;
  std::weak_ptr<ui::ImageView> imageView;
  std::weak_ptr<ui::Label> otherNameLabel;
  std::weak_ptr<ui::Button> otherOpenButton;

  std::int64_t numberOfPreviewItemsInPreviewController(quicklook::PreviewController&) override { return 1; }
  std::string previewItemAtIndex(quicklook::PreviewController&, std::int64_t) override { return fileURL; }
  void otherApplicationOpen();

 private:
  void setupNav();
  void setupVew(Viewer viewer);
  void webViewLoadData(const std::string& extension);
  void makeOtherView();
};
