#include "CHAT/VW/CELL/OVIMAdvisoryQuoteCell.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CHAT/ML/IM/OVAdvisoryWireFigures.h"
#include "CHAT/TOOL/OVAdvisoryHelper.h"
#include "CHAT/TOOL/OVApplicationMediaManager.h"
#include "CHAT/TOOL/UIResponder+chat.h"
#include "CHAT/VW/CELL/OVIMAdvisoryCells.h"
#include "Foundation/Log.h"
#include "Foundation/ModelMapping.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"

#include <sstream>

namespace {

// More than the quote's one short line can show.
constexpr std::size_t kQuotedHeadCharacters = 100;

std::shared_ptr<ui::Label> blockLabel(const ui::Rect& frame) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setFont(ui::Font::systemFont(13));
  label->setTextColor(colorWithHexStringOrClear("E8EDFF"));
  label->setTextAlignment(ui::TextAlignment::Left);
  label->setNumberOfLines(1);
  return label;
}

}  // namespace

std::string OVIMAdvisoryQuoteCell::quotedDurationText(double seconds) {
  std::ostringstream out;
  if (const auto known = advisoryVoiceSeconds(seconds))
    out << *known;  // as the number reads: 3.5, 7
  else
    out << "--";  // a length no recording has
  return out.str() + "\u2019\u2019 ";
}

void OVIMAdvisoryQuoteCell::buildViews() {
  OVIMAdvisoryBaseCell::buildViews();
  setupViews();
}

void OVIMAdvisoryQuoteCell::setupViews() {
  quoteContainer = std::make_shared<ui::View>(ui::Rect{0, 0, 118, 50});
  quoteContainer->setClipsToBounds(false);
  lineView = std::make_shared<ui::View>(ui::Rect{0, 7.5, 2, 35});
  lineView->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);
  seperator = std::make_shared<ui::View>(ui::Rect{2, 50, 82, 0.5});
  titleLabel = blockLabel({0, 0, 84, 17});
  contentLabel = blockLabel({0, 0, 84, 17});
  imgView = std::make_shared<ui::ImageView>();
  imgView->setFrame({0, 0, 32, 32});
  imgView->setContentMode(ui::ContentMode::ScaleAspectFit);
  audioImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_chat_quote_audio_white"));
  audioImageView->setFrame({0, 0, 38, 12});
  audioImageView->setAnimationDuration(1);
  audioImageView->setAnimationRepeatCount(0);
  audioTimeLabel = blockLabel({0, 0, 28, 17});
  audioTimeLabel->setTextColor(colorWithHexStringOrClear("63686F"));

  auto weak = foundation::weakSelf(this);
  ov_addActionWithClosure(*imgView, [weak] {
    if (auto me = weak.lock()) me->p_imageTapAction();
  });
  ov_addActionWithClosure(*audioImageView, [weak] {
    if (auto me = weak.lock()) me->p_voiceTapAction();
  });

  chatLabel = std::make_shared<ui::LinkLabel>();
  chatLabel->setNumberOfLines(0);
  chatLabel->setFont(ui::Font::systemFont(OVAdvisoryFrame::kTextFontSize));
  chatLabel->setTextColor(colorWithHexStringOrClear("282724"));
  chatLabel->linkTapHandler = [weak](const ui::TextLink& link) {
    if (auto me = weak.lock()) me->urlSkip(link.url);
  };

  contentView()->addSubview(quoteContainer);
  for (const ui::ViewPtr& v : {lineView, ui::ViewPtr(titleLabel), ui::ViewPtr(contentLabel), ui::ViewPtr(imgView),
                               ui::ViewPtr(audioImageView), ui::ViewPtr(audioTimeLabel), seperator})
    quoteContainer->addSubview(v);
  contentView()->addSubview(chatLabel);
}

std::optional<OVIMMessageDataModel> OVIMAdvisoryQuoteCell::quotedMessage() const {
  if (!dataModel() || dataModel()->quoteMessage.empty()) return std::nullopt;
  return foundation::modelFromJsonText<OVIMMessageDataModel>(dataModel()->quoteMessage);
}

void OVIMAdvisoryQuoteCell::setDataModel(std::shared_ptr<OVIMMessageDataModel> message) {
  OVIMAdvisoryBaseCell::setDataModel(std::move(message));
  if (!modelFrame()) return;
  const OVAdvisoryFrame& L = *modelFrame();
  chatLabel->setFrame(L.chatLabelF());
  quoteContainer->setFrame({L.bubbleViewF().origin.x + 15, L.bubbleViewF().origin.y, 118, 50});

  // A quote that cannot be read shows as an empty text quote; the reply itself still shows.
  const OVIMMessageDataModel q = quotedMessage().value_or(OVIMMessageDataModel{});
  const ui::Rect bar = lineView->frame();
  if (q.fileType == TypePic) {
    imgView->setHidden(false);
    contentLabel->setHidden(true);
    audioImageView->setHidden(true);
    audioTimeLabel->setHidden(true);
    imgView->setImage(nullptr);
    imgView->setFrame({bar.maxX() + 8, bar.origin.y + 1.5, 32, 32});
    titleLabel->setFrame({imgView->frame().maxX() + 6, imgView->frame().origin.y, 46, 17});
    auto weak = foundation::weakSelf(this);
    const auto requested = dataModel();
    OVApplicationMediaManager::sharedManager().getImageWithMediaPath(q.fileUrl, [weak, requested](ui::ImagePtr image) {
      auto me = weak.lock();
      if (me && me->dataModel() == requested) me->imgView->setImage(image);
    });
  } else if (q.fileType == TypeVoice) {
    imgView->setHidden(true);
    contentLabel->setHidden(true);
    audioImageView->setHidden(false);
    audioTimeLabel->setHidden(false);
    titleLabel->setFrame({bar.maxX() + 8, bar.origin.y, 84, 17});
    audioImageView->setFrame({titleLabel->frame().origin.x, titleLabel->frame().maxY() + 6, 38, 12});
    audioTimeLabel->setFrame({audioImageView->frame().maxX() + 5, audioImageView->frame().origin.y, 28, 17});
    audioTimeLabel->setText(quotedDurationText(q.audioDuration));
  } else {
    imgView->setHidden(true);
    audioImageView->setHidden(true);
    audioTimeLabel->setHidden(true);
    contentLabel->setHidden(false);
    // One short line: the head of the quoted text is all it can show. A video has no text: its
    // one-line name stands in.
    const std::string& quoted = q.fileType == kIMFileTypeVideo ? q.u_quote_content() : q.content;
    contentLabel->setText(advisoryIsolated(utf8HeadOf(quoted, kQuotedHeadCharacters)));
    titleLabel->setFrame({bar.maxX() + 8, bar.origin.y, 84, 17});
    contentLabel->setFrame({titleLabel->frame().origin.x, titleLabel->frame().maxY() + 4, 84, 17});
  }
  titleLabel->setText(q.imUserFromNickname);

  const bool own = L.model()->isSender;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Color blockText = colorWithHexStringOrClear(own ? "E8EDFF" : "63686F");
  chatLabel->setTextColor(own ? ui::Color::whiteColor() : theme.titleColor_new);
  chatLabel->setTintColor(own ? std::optional<ui::Color>(ui::Color::whiteColor()) : std::nullopt);
  lineView->setBackgroundColor(own ? ui::Color::whiteColor() : theme.mainColor);
  seperator->setBackgroundColor(own ? ui::Color::whiteColor().withAlpha(0.25) : ui::Color::black().withAlpha(0.1));
  titleLabel->setTextColor(blockText);
  contentLabel->setTextColor(blockText);
  audioTimeLabel->setTextColor(blockText);
  audioImageView->stopAnimating();
  audioImageView->setImage(ui::Image::named(own ? "icon_chat_quote_audio_white" : "icon_chat_quote_audio_black"));
  audioImageView->setAnimationImages(chatPlayingFrames(own));

  setChatText(*chatLabel, L.model()->message->content);
}

void OVIMAdvisoryQuoteCell::p_imageTapAction() {
  if (!imgView->image()) return;
  const auto q = quotedMessage();
  if (!q) return;
  auto weak = foundation::weakSelf(this);
  const auto reply = dataModel();
  OVApplicationMediaManager::sharedManager().getImageWithMediaPath(q->fileUrl, [weak, reply](ui::ImagePtr image) {
    auto me = weak.lock();
    if (!me) return;
    if (!image) {
      foundation::log::info("image is not existed");
      return;
    }
    // The browser is about the reply, so sharing forwards the reply itself.
    presentChatPhotoBrowser(image, reply, me->weakChatViewController);
  });
}

void OVIMAdvisoryQuoteCell::p_voiceTapAction() {
  const auto q = quotedMessage();
  if (!q) return;
  auto weak = foundation::weakSelf(this);
  playChatVoice(q->fileUrl, weak, [weak] {
    if (auto me = weak.lock()) me->audioImageView->startAnimating();
  });
}

void OVIMAdvisoryQuoteCell::voiceDidPlayFinished() {
  const bool own = modelFrame() && modelFrame()->model()->isSender;
  audioImageView->setImage(ui::Image::named(own ? "icon_chat_quote_audio_white" : "icon_chat_quote_audio_black"));
  audioImageView->stopAnimating();
}

void OVIMAdvisoryQuoteCell::urlSkip(const std::string& url) {
  if (url == kAdvisoryShowAllLink) {
    if (modelFrame()) openChatFullText(modelFrame()->model()->message->content);
    return;
  }
  routerEventWithName(*this, NQRouterEventURLSkip, {{"url", url}});
}
