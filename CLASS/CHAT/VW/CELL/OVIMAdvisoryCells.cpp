#include "CHAT/VW/CELL/OVIMAdvisoryCells.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CHAT/TOOL/CONVERT/VoiceConverter.h"
#include "CHAT/TOOL/OVAdvisoryHelper.h"
#include "CHAT/TOOL/OVApplicationFaceManager.h"
#include "CHAT/TOOL/OVApplicationMediaManager.h"
#include "CHAT/TOOL/UIResponder+chat.h"
#include "CHAT/ML/IM/OVAdvisoryWireFigures.h"
#include "CHAT/VC/OTHER/OVIMMessageTextViewController.h"
#include "CHAT/VC/OTHER/OVIMPhotoBrowserViewController.h"
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "CATEGORY/OVCommon.h"
#include "COMMON/POPUP/OVApplicationTYPopupView.h"
#include "Foundation/Bundle.h"
#include "Foundation/Log.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Audit/ScreenAudit.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableView.h"

#include <boost/algorithm/string/predicate.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>

ui::AttributedString chatRenderedText(const std::string& shownText, const ui::Label& label) {
  auto text = OVApplicationFaceManager::transferMessageString(shownText, label.font(), label.font().lineHeight());
  text.addAttributes({0, text.length()}, ui::TextAttributes{.foregroundColor = label.textColor()});
  return text;
}

void setChatText(ui::LinkLabel& label, const std::string& content) {
  const OVAdvisoryShownText shown = OVAdvisoryFrame::shownText(content);
  auto text = chatRenderedText(shown.text, label);
  const std::size_t length = text.length();
  label.setAttributedText(std::move(text));
  if (!shown.showAll.empty() && length >= shown.showAll.size())
    label.addLink(kAdvisoryShowAllLink, {length - shown.showAll.size(), shown.showAll.size()});
}

std::vector<ui::ImagePtr> chatPlayingFrames(bool light) {
  const auto path = foundation::Bundle::pathForResource(light ? "gif_playing_light" : "gif_playing_dark", "gif");
  return path ? OVCommon::imagesFrom(path->string()) : std::vector<ui::ImagePtr>{};
}

void playChatVoice(const std::string& fileUrl, std::weak_ptr<OVApplicationRecordManagerDelegate> delegate,
                   std::function<void()> started) {
  auto& manager = OVApplicationRecordManager::shareManager();
  manager.getAuidoPathWithFileUrl(fileUrl, [delegate = std::move(delegate), started = std::move(started)](
                                               std::optional<std::string> path) {
    if (!path || path->empty()) return;
    auto& player = OVApplicationRecordManager::shareManager();
    player.setPlayDelegate(delegate);
    // The local copy is named by a hash of its address; its WAV lies beside it under that name.
    const auto wav =
        player.recorderPathWithFilePath(std::filesystem::path(*path).stem().string() + ".wav");
    if (!wav) return;
    VoiceConverter::ConvertAmrToWav(*path, *wav);
    player.startPlayRecorder(*wav);
    if (started) started();
  });
}

void presentChatPhotoBrowser(const ui::ImagePtr& image, const std::shared_ptr<OVIMMessageDataModel>& message,
                             const std::weak_ptr<OVIMViewController>& chat) {
  auto browser = OVIMPhotoBrowserViewController::initWithImage(image, message);
  browser->setShareBlock([chat, message] {
    if (auto screen = chat.lock()) screen->forwardMessage(message);
  });
  browser->setQuoteBlock([chat, message](const std::string& text) {
    if (auto screen = chat.lock()) screen->quoteMessage(message, text);
  });
  if (auto top = OVCommon::currentViewController()) top->presentViewController(browser, false);
}

// Text ----------------------------------------------------------------------------------------

void OVIMAdvisoryTextCell::buildViews() {
  OVIMAdvisoryBaseCell::buildViews();
  chatLabel = std::make_shared<ui::LinkLabel>();
  chatLabel->setNumberOfLines(0);
  chatLabel->setFont(ui::Font::systemFont(OVAdvisoryFrame::kTextFontSize));
  chatLabel->setTextColor(colorWithHexStringOrClear("282724"));
  auto weak = foundation::weakSelf(this);
  chatLabel->linkTapHandler = [weak](const ui::TextLink& link) {
    if (auto me = weak.lock()) me->urlSkip(link.url);
  };
  contentView()->addSubview(chatLabel);
}

void OVIMAdvisoryTextCell::setDataModel(std::shared_ptr<OVIMMessageDataModel> message) {
  OVIMAdvisoryBaseCell::setDataModel(std::move(message));
  if (!modelFrame()) return;
  const auto& V = *modelFrame()->model();
  chatLabel->setFrame(modelFrame()->chatLabelF());
  chatLabel->setTextColor(V.isSender ? ui::Color::whiteColor() : OVApplicationThemeManager::sharedManager().titleColor_new);
  // Links on the own, blue bubble in the text's white, else the usual tint.
  chatLabel->setTintColor(V.isSender ? std::optional<ui::Color>(ui::Color::whiteColor()) : std::nullopt);
  setChatText(*chatLabel, V.message->content);
}

void openChatFullText(const std::string& content) {
  auto top = OVCommon::currentViewController();
  if (!top) return;
  auto reader = OVIMMessageTextViewController::withText(content);
  if (auto nav = top->navigationController())
    nav->pushViewController(reader, true);
  else
    top->presentViewController(reader, true);
}

void OVIMAdvisoryTextCell::urlSkip(const std::string& url) {
  if (url == kAdvisoryShowAllLink) {
    if (modelFrame()) openChatFullText(modelFrame()->model()->message->content);
    return;
  }
  routerEventWithName(*this, NQRouterEventURLSkip, {{"url", url}});
}

void OVIMAdvisoryTextCell::attemptOpenURL(const std::string& url) {
  const std::string scheme = url.substr(0, std::min(url.find(':'), url.size()));
  const bool web = boost::algorithm::iequals(scheme, "http") || boost::algorithm::iequals(scheme, "https");
  auto& application = ui::Application::sharedApplication();
  if (web && url.find(':') != std::string::npos && application.canOpenURL(url)) return application.openURL(url);
  auto screen = OVCommon::currentViewController();
  if (!screen) return;
  auto alert = ui::PopupAlertView::create<OVApplicationTYPopupView>("警示", "您的链接无效");
  alert->addAction({"确定", ui::PopupAlertView::ActionStyle::Default, nullptr});
  alert->layoutContent();
  alert->ov_showOnViewController(screen, 0);
}

// Picture -------------------------------------------------------------------------------------

void OVIMAdvisoryImageCell::buildViews() {
  OVIMAdvisoryBaseCell::buildViews();
  imageBtn = std::make_shared<ui::Button>();
  imageBtn->setCornerRadius(5);
  imageBtn->setClipsToBounds(true);
  imageBtn->setImageEdgeInsets({});
  auto weak = foundation::weakSelf(this);
  imageBtn->addTarget([weak](ui::Control&, ui::ControlEvent) {
    if (auto me = weak.lock()) me->imageBtnClick();
  }, ui::ControlEventTouchUpInside);
  contentView()->addSubview(imageBtn);
  shareBtn = std::make_shared<ui::Button>();
}

void OVIMAdvisoryImageCell::setDataModel(std::shared_ptr<OVIMMessageDataModel> message) {
  OVIMAdvisoryBaseCell::setDataModel(std::move(message));
  if (!modelFrame()) return;
  imageBtn->setFrame(modelFrame()->picViewF());
  bubbleView->setImage(nullptr);  // the picture takes the bubble's place
  ui::setAuditExemptions(*bubbleView, ui::AuditMayShowNoPicture);
  auto weak = foundation::weakSelf(this);
  const auto requested = dataModel();
  auto& manager = OVApplicationMediaManager::sharedManager();
  manager.getImageWithMediaPath(modelFrame()->model()->mediaPath, [weak, requested](ui::ImagePtr image) {
    auto me = weak.lock();
    // The cell may show another message by now: its own answer will come.
    if (!me || me->dataModel() != requested || !me->modelFrame()) return;
    me->handle(*me->modelFrame(), OVApplicationMediaManager::sharedManager(), image);
  });
}

void OVIMAdvisoryImageCell::handle(const OVAdvisoryFrame& frame, OVApplicationMediaManager& manager,
                                   const ui::ImagePtr& image) {
  const auto& V = *frame.model();
  imageBtn->setBackgroundImage(manager.arrowMeImage(image, frame.picViewF().size, V.mediaPath, V.isSender));
}

void OVIMAdvisoryImageCell::imageBtnClick() {
  if (!imageBtn->backgroundImageForState(ui::ControlStateNormal) || !modelFrame()) return;
  auto weak = foundation::weakSelf(this);
  const auto message = dataModel();
  OVApplicationMediaManager::sharedManager().getImageWithMediaPath(
      modelFrame()->model()->mediaPath, [weak, message](ui::ImagePtr image) {
        auto me = weak.lock();
        if (!me) return;
        if (!image) {
          foundation::log::info("image is not existed");
          return;
        }
        presentChatPhotoBrowser(image, message, me->weakChatViewController);
      });
}

// Voice ---------------------------------------------------------------------------------------

void OVIMAdvisoryVoiceCell::buildViews() {
  OVIMAdvisoryBaseCell::buildViews();
  durationLabel = std::make_shared<ui::Label>();
  durationLabel->setFont(ui::Font::systemFont(16));
  statusImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_chat_play_white"));
  gifImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_chat_audio_white"));
  gifImageView->setAnimationImages(chatPlayingFrames(true));
  gifImageView->setAnimationDuration(1);
  gifImageView->setAnimationRepeatCount(0);
  voiceButton = std::make_shared<ui::Button>();
  auto weak = foundation::weakSelf(this);
  voiceButton->addTarget([weak](ui::Control&, ui::ControlEvent) {
    if (auto me = weak.lock()) me->voiceButtonClicked();
  }, ui::ControlEventTouchUpInside);
  redView = std::make_shared<ui::View>();
  redView->setBackgroundColor(colorWithHexStringOrClear("f05e4b"));
  redView->setCornerRadius(4);
  redView->setHidden(true);
  for (const ui::ViewPtr& v : {ui::ViewPtr(statusImageView), ui::ViewPtr(gifImageView), ui::ViewPtr(durationLabel),
                               ui::ViewPtr(voiceButton), redView})
    contentView()->addSubview(v);
}

void OVIMAdvisoryVoiceCell::setDataModel(std::shared_ptr<OVIMMessageDataModel> message) {
  OVIMAdvisoryBaseCell::setDataModel(std::move(message));
  if (!modelFrame()) return;
  const auto& L = *modelFrame();
  const bool own = L.model()->isSender;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  char duration[64] = "--''";  // a length no recording has
  if (const auto seconds = advisoryVoiceSeconds(dataModel()->audioDuration))
    std::snprintf(duration, sizeof duration, "%0.f''", *seconds);
  durationLabel->setText(duration);
  durationLabel->setTextColor(own ? theme.backgroundColor : theme.titleColor_new);
  bubbleView->setImage(bubbleImage(own));
  gifImageView->stopAnimating();
  statusImageView->setImage(ui::Image::named(own ? "icon_chat_play_white" : "icon_chat_play_black"));
  gifImageView->setImage(ui::Image::named(own ? "icon_chat_audio_white" : "icon_chat_audio_black"));
  gifImageView->setAnimationImages(chatPlayingFrames(own));
  redView->setHidden(true);
  durationLabel->setFrame(L.durationLabelF);
  voiceButton->setFrame(L.bubbleViewF());
  statusImageView->setFrame(L.voiceIconF);
  gifImageView->setFrame(L.gifViewF());
  redView->setFrame(L.redViewF);
}

void OVIMAdvisoryVoiceCell::voiceButtonClicked() {
  if (!dataModel()) return;
  auto weak = foundation::weakSelf(this);
  const bool own = modelFrame() && modelFrame()->model()->isSender;
  playChatVoice(dataModel()->fileUrl, weak, [weak, own] {
    auto me = weak.lock();
    if (!me) return;
    me->statusImageView->setImage(ui::Image::named(own ? "icon_chat_subspend_white" : "icon_chat_subspend_black"));
    me->gifImageView->startAnimating();
  });
}

void OVIMAdvisoryVoiceCell::voiceDidPlayFinished() {
  const bool own = modelFrame() && modelFrame()->model()->isSender;
  statusImageView->setImage(ui::Image::named(own ? "icon_chat_play_white" : "icon_chat_play_black"));
  gifImageView->stopAnimating();
}

// System line ---------------------------------------------------------------------------------

std::shared_ptr<OVIMSystemCell> OVIMSystemCell::cellWithTableView(ui::TableView& /*table*/,
                                                                  const std::string& reusableId) {
  return newUnqueuedChatCell<OVIMSystemCell>(reusableId);
}

void OVIMSystemCell::buildViews() {
  ui::TableViewCell::buildViews();
  setBackgroundColor(ui::Color::clear());
  contentView()->setBackgroundColor(ui::Color::clear());
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto label = std::make_shared<ui::Label>();
  label->setNumberOfLines(0);
  label->setTextColor(colorWithHexStringOrClear("63686F"));
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setFont(ui::Font::systemFont(OVAdvisoryFrame::kSystemFontSize));
  addSubview(label);
  auto self = std::static_pointer_cast<ui::View>(shared_from_this());
  ui::makeConstraints(*label, [&](ui::ConstraintMaker& make) {
    make.center().equalTo(self);
    make.left().equalTo(self).offset(20);
  });
  contentLabel_ = label;
}

void OVIMSystemCell::setMessageF(std::shared_ptr<OVAdvisoryFrame> frame) {
  messageF_ = std::move(frame);
  auto label = contentLabel();
  if (!label || !messageF_ || !messageF_->model() || !messageF_->model()->message) return;
  const OVAdvisory& m = *messageF_->model()->message;
  if (!m.extensionAttr.empty()) {
    const OVIMSystemLine& line = m.extensionAttr;
    ui::AttributedString text(line.text, ui::TextAttributes{.font = ui::Font::systemFont(line.fontSize),
                                                            .foregroundColor = ui::darkenedToContrast(
                                                                colorWithHexStringOrClear(line.colorHex),
                                                                colorWithHexStringOrClear("FAFAFA"), ui::kTextContrast)});
    const ui::Color main = OVApplicationThemeManager::sharedManager().mainTextColor;
    for (const auto& r : line.mainColorRanges) text.addAttributes({r.location, r.length}, {.foregroundColor = main});
    label->setAttributedText(std::move(text));
  } else {
    label->setAttributedText(std::nullopt);
    label->setText(m.content);
  }
}
