#include "CHAT/VC/OTHER/OVIMFileScanViewController.h"

#include "Foundation/SmallFile.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace {
constexpr std::size_t kMaxPageBytes = 8 << 20;
// Fits wide pictures without a script: the page's own scripts are off.
constexpr const char* kFitImages = "<style>img{max-width:350px;height:auto;}</style>";

double longerSide() {
  const auto s = ui::Screen::mainScreen().size();
  return std::max(s.width, s.height);
}
}  // namespace

OVIMFileScanViewController::Viewer OVIMFileScanViewController::viewerForPath(const std::string& path) {
  static const std::set<std::string> web{"html", "htm"};
  static const std::set<std::string> document{"pdf", "doc", "docx", "xls", "xlsx", "ppt", "pptx", "txt"};
  static const std::set<std::string> image{"png", "jpg", "jpeg", "gif", "bmp", "tiff", "svg"};
  static const std::set<std::string> audio{"mp3", "amr", "wav", "aac", "wma", "ogg", "ape"};
  std::string ext = std::filesystem::path(path).extension().string();
  if (!ext.empty()) ext.erase(0, 1);
  if (web.count(ext)) return Viewer::Web;
  if (document.count(ext)) return Viewer::Document;
  if (image.count(ext)) return Viewer::Image;
  if (audio.count(ext)) return Viewer::Audio;
  return Viewer::Other;
}

OVIMFileScanViewController::~OVIMFileScanViewController() {
  if (auto audio = audioView.lock()) audio->releaseTimer();
}

void OVIMFileScanViewController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
  setupNav();
  fileURL = "file://" + filePath;
  setupVew(viewerForPath(filePath));
}

void OVIMFileScanViewController::viewWillDisappear(bool animated) {
  OVApplicationBaseViewController::viewWillDisappear(animated);
  if (auto audio = audioView.lock()) audio->releaseTimer();
}

void OVIMFileScanViewController::setupNav() { setTitle(orgName); }

void OVIMFileScanViewController::setupVew(Viewer viewer) {
  const double width = view()->bounds().size.width;
  switch (viewer) {
    case Viewer::Web: {
      std::string ext = std::filesystem::path(filePath).extension().string().substr(1);
      webViewLoadData(ext);
      break;
    }
    case Viewer::Document:
      previewController = std::make_shared<quicklook::PreviewController>();
      previewController->dataSource = std::static_pointer_cast<OVIMFileScanViewController>(shared_from_this());
      previewController->delegate = std::static_pointer_cast<OVIMFileScanViewController>(shared_from_this());
      previewController->view()->setFrame({0, 0, width, longerSide()});
      view()->addSubview(previewController->view());
      previewController->currentPreviewItemIndex = 0;
      previewController->reloadData();
      break;
    case Viewer::Image: {
      auto picture = std::make_shared<ui::ImageView>();
      picture->setFrame({0, 0, 300, 300});
      picture->setCenter({width / 2, view()->bounds().size.height / 2});
      picture->setImage(ui::Image::fromFile(filePath));
      view()->addSubview(picture);
      imageView = picture;
      break;
    }
    case Viewer::Audio: {
      auto audio = OVIMAudioView::create(view()->bounds());
      audio->setAudioPath(filePath);
      audio->setAudioName(orgName);
      view()->addSubview(audio);
      audioView = audio;
      break;
    }
    case Viewer::Other:
      makeOtherView();
      break;
  }
}

// The page is the file's own bytes; it is never given a base address, so it reaches nothing local.
void OVIMFileScanViewController::webViewLoadData(const std::string& /*extension*/) {
  const std::string page = foundation::readSmallRegularFile(filePath, kMaxPageBytes).text.value_or("");
  const ui::Rect frame{0, 0, view()->bounds().size.width, longerSide()};
  webkit::WebViewConfiguration configuration;
  configuration.allowsContentJavaScript = false;
  configuration.allowsFileAccess = false;
  auto web = std::make_shared<webkit::WebView>(frame, configuration);
  if (!web->engine().enforcesContentSwitches()) {
    // An engine that would run the page's scripts gets no page: the markup shows as text.
    auto text = std::make_shared<ui::TextView>(frame);
    text->setEditable(false);
    text->setText(page);
    view()->addSubview(text);
    plainTextView = text;
    return;
  }
  web->setBackgroundColor(ui::Color::whiteColor());
  // No host at all: a sender's picture address would tell them when and where the file was read.
  web->setAllowedOrigins(webkit::OriginAllowList(std::vector<webkit::SecurityOrigin>{}));
  view()->addSubview(web);
  webView = web;
  web->loadHTMLString(kFitImages + page, std::nullopt);
}

void OVIMFileScanViewController::makeOtherView() {
  const double s = ui::Screen::mainScreen().shorterSide();
  auto icon = std::make_shared<ui::ImageView>();
  icon->setFrame({s / 2 - 40, 45, 80, 80});
  icon->setImage(ui::Image::named("iconfont-wenjian"));
  view()->addSubview(icon);

  auto name = std::make_shared<ui::Label>(ui::Rect{s / 2 - 150, icon->frame().maxY() + 32, 300, 40});
  name->setText(std::filesystem::path(filePath).filename().string());
  name->setFont(ui::Font::systemFont(15));
  name->setTextColor(ui::Color::hexOr("505f62", ui::Color::black()));
  name->setNumberOfLines(0);
  name->setTextAlignment(ui::TextAlignment::Center);
  name->sizeToFit();
  name->setCenter({s / 2, name->center().y});
  view()->addSubview(name);
  otherNameLabel = name;

  auto hint = std::make_shared<ui::Label>(ui::Rect{s / 2 - 100, name->frame().maxY() + 85, 200, 40});
  hint->setNumberOfLines(0);
  hint->setFont(ui::Font::systemFont(14));
  hint->setTextColor(OVApplicationThemeManager::textToneOnLightGrounds(ui::Color::hexOr("bebebe", ui::Color::black())));
  hint->setTextAlignment(ui::TextAlignment::Center);
  hint->setText(OVLocalizedString("Chat_File_NotPreviewable"));
  hint->sizeToFit();
  hint->setCenter({s / 2, hint->center().y});
  view()->addSubview(hint);

  auto button = std::make_shared<ui::Button>();
  button->setFrame({13, hint->frame().maxY() + 40, s - 26, 48});
  button->setCornerRadius(5);
  button->setClipsToBounds(true);
  button->setBackgroundImage(ui::Image::named("beijign"));
  button->setTitle(OVLocalizedString("Chat_File_OpenElsewhere"));
  button->setTitleColor(ui::Color::whiteColor(), ui::ControlStateNormal);
  auto weak = foundation::weakSelf(this);
  button->addTarget([weak](ui::Control&, ui::ControlEvent) {
    if (auto self = weak.lock()) self->otherApplicationOpen();
  }, ui::ControlEventTouchUpInside);
  view()->addSubview(button);
  otherOpenButton = button;
}

void OVIMFileScanViewController::otherApplicationOpen() {
  documentInCtr = quicklook::DocumentInteractionController::interactionControllerWithURL(fileURL);
  documentInCtr->presentOpenInMenuFromRect({}, *view(), true);
  documentInCtr->delegate = std::static_pointer_cast<OVIMFileScanViewController>(shared_from_this());
}
