#include "ADVISORY/VW/NEW/OVAdvisoryGroupSendListCell.h"
#include "CHAT/ML/IM/OVAdvisoryShownText.h"

#include "ADVISORY/VC/NEW/OVAdvisoryFolderText.h"
#include "ADVISORY/VC/NEW/OVAdvisoryGroupSendPlayback.h"
#include "ADVISORY/VW/NEW/OVAdvisoryReceiverFold.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CHAT/ML/DATA/OVIMMulitiSendModel.h"
#include "CHAT/TOOL/OVApplicationMediaManager.h"
#include "CHAT/VW/CELL/OVIMAdvisoryCells.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <cstdio>

OV_REGISTER_TABLE_CELL(OVAdvisoryGroupSendListCell);
OV_REGISTER_TABLE_CELL(OVAdvisoryGroupSendListTextCell);
OV_REGISTER_TABLE_CELL(OVAdvisoryGroupSendListImageCell);
OV_REGISTER_TABLE_CELL(OVAdvisoryGroupSendListVoiceCell);

namespace {

constexpr double kCardTop = 15, kSide = 12;

double shortSide() {
  const ui::Size s = ui::Screen::mainScreen().size();
  return std::min(s.width, s.height);
}

const ui::Color& grey() {
  static const ui::Color c = colorWithHexStringOrClear("63686F");  // reads on the card and its tinted strip
  return c;
}

}  // namespace

std::string OVAdvisoryGroupSendListCell::cellIDForFileType(const std::string& fileType) {
  if (fileType == "TEXT") return OVAdvisoryGroupSendListTextCell::cellID();
  if (fileType == "IMAGE") return OVAdvisoryGroupSendListImageCell::cellID();
  if (fileType == "AUDIO") return OVAdvisoryGroupSendListVoiceCell::cellID();
  return OVAdvisoryGroupSendListCell::cellID();
}

double OVAdvisoryGroupSendListCell::heightForModel(const OVIMMulitiSendModel& model, double width) {
  // One sizing row per kind, filled and measured the way the table's rows are.
  static std::map<std::string, std::shared_ptr<OVAdvisoryGroupSendListCell>> sizing;
  const std::string id = cellIDForFileType(model.chatMessage ? model.chatMessage->fileType : "");
  auto& cell = sizing[id];
  if (!cell) {
    const auto* entry = OVClassRegistry::lookup(id);
    cell = std::dynamic_pointer_cast<OVAdvisoryGroupSendListCell>(entry->makeCell(ui::TableViewCellStyle::Default, id));
  }
  cell->setFrame({{0, 0}, {width, 200}});
  cell->setModel(std::make_shared<OVIMMulitiSendModel>(model));
  const double card = width - 2 * kSide;
  const double receivers = cell->receiverLabel->sizeThatFits({card - 10, 0}).height;
  return kCardTop + 5 + receivers + 12 + cell->contentHeight(card) + 12 + 10 + 20 + 18;
}

void OVAdvisoryGroupSendListCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  contentView()->setBackgroundColor(theme.backgroundColor_new);
  container = std::make_shared<ui::View>();
  container->setBackgroundColor(theme.backgroundColor);
  container->setCornerRadius(6);
  contentView()->addSubview(container);

  receiverLabel = std::make_shared<OVEdgeLabel>();
  receiverLabel->setU_edgeInset({8, 8, 8, 8});
  receiverLabel->setBackgroundColor(colorWithHexStringOrClear("F8F8F8"));
  receiverLabel->setTextColor(grey());
  receiverLabel->setFont(ui::Font::systemFont(14));
  receiverLabel->setLineBreakMode(ui::LineBreakMode::WordWrap);
  receiverLabel->setCornerRadius(6);
  receiverLabel->setClipsToBounds(true);
  receiverLabel->setUserInteractionEnabled(true);
  auto weak = foundation::weakSelf(this);
  receiverLabel->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock(); self && self->block) self->block();
  }));
  container->addSubview(receiverLabel);

  contentContaniner = std::make_shared<ui::View>();
  container->addSubview(contentContaniner);
  seperator = std::make_shared<ui::View>();
  seperator->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  container->addSubview(seperator);

  deleteButton = std::make_shared<ui::Button>();
  deleteButton->setImage(ui::Image::named("icon_chat_delete_gray"));
  deleteButton->setAccessibilityLabel(OVLocalizedString("Btn_Delete"));
  ov_addEvent(*deleteButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock(); self && self->deleteBlock) self->deleteBlock();
  });
  container->addSubview(deleteButton);
  onceMoreButton = ov_buttonInitWithTitle(OVLocalizedString("Message_Send_Another"), grey(),
                                          ui::Font::systemFont(14, ui::FontWeight::Medium), [weak](ui::Button&) {
                                            if (auto self = weak.lock(); self && self->anotherBlock) self->anotherBlock();
                                          });
  onceMoreButton->setCornerRadius(13);
  onceMoreButton->setBorderWidth(1);
  onceMoreButton->setBorderColor(grey());
  container->addSubview(onceMoreButton);
}

void OVAdvisoryGroupSendListCell::setModel(std::shared_ptr<OVIMMulitiSendModel> record) {
  model = std::move(record);
  if (!model) return;
  const std::string count = OVLocalizedPlural("Chat_Group_Send_Count", static_cast<int64_t>(model->receiveCount));
  value = model->u_unfold;
  receiverLabel->setNumberOfLines(value ? 20 : 3);
  setReceiverText(count + ": " + advisoryIsolated(advisoryReceiverNames(model->receiveNames)));
  setNeedsLayout();
}

void OVAdvisoryGroupSendListCell::setReceiverText(const std::string& text) {
  receiverText = text;
  ovAdvisoryApplyReceiverFold(*receiverLabel, text, shortSide() - 50);
}

void OVAdvisoryGroupSendListCell::setValue(bool unfolded) {
  value = unfolded;
  receiverLabel->setNumberOfLines(value ? 20 : 3);
  setReceiverText(receiverText);
  setNeedsLayout();
}

void OVAdvisoryGroupSendListCell::layoutSubviews() {
  OVApplicationBaseTableViewCell::layoutSubviews();
  const double w = bounds().width();
  const double card = w - 2 * kSide;
  container->setFrame({{kSide, kCardTop}, {card, std::max(0.0, bounds().height() - kCardTop)}});
  const double receivers = receiverLabel->sizeThatFits({card - 10, 0}).height;
  receiverLabel->setFrame({{5, 5}, {card - 10, receivers}});
  const double contentTop = 5 + receivers + 12;
  const double content = contentHeight(card);
  contentContaniner->setFrame({{0, contentTop}, {card, content}});
  layoutContent(card);
  const double line = contentTop + content + 12;
  const double hair = OVApplicationThemeManager::sharedManager().separatorHeight;
  seperator->setFrame({{3, line}, {card - 6, hair}});
  deleteButton->setFrame({{15, line + 10}, {20, 20}});
  const ui::Size fitted = onceMoreButton->sizeThatFits({0, 0});
  const double buttonWidth = fitted.width + 32;
  onceMoreButton->setFrame({{card - 15 - buttonWidth, line + 10 + 10 - 13}, {buttonWidth, 26}});
}

// Text ---

void OVAdvisoryGroupSendListTextCell::qrn_onInitViews() {
  OVAdvisoryGroupSendListCell::qrn_onInitViews();
  contentLabel = std::make_shared<ui::Label>();
  contentLabel->setFont(ui::Font::systemFont(16));
  contentLabel->setTextColor(OVApplicationThemeManager::sharedManager().titleColor_new);
  contentLabel->setNumberOfLines(0);
  contentLabel->setLineBreakMode(ui::LineBreakMode::WordWrap);
  contentContaniner->addSubview(contentLabel);
}

void OVAdvisoryGroupSendListTextCell::setModel(std::shared_ptr<OVIMMulitiSendModel> record) {
  OVAdvisoryGroupSendListCell::setModel(std::move(record));
  if (!model) return;
  const std::string content = model->chatMessage ? model->chatMessage->content : "";
  contentLabel->setAttributedText(chatRenderedText(advisoryShownText(content, "").text, *contentLabel));
}

double OVAdvisoryGroupSendListTextCell::contentHeight(double cardWidth) const {
  return contentLabel->sizeThatFits({cardWidth - 24, 0}).height;
}

void OVAdvisoryGroupSendListTextCell::layoutContent(double cardWidth) {
  contentLabel->setFrame({{12, 0}, {cardWidth - 24, contentHeight(cardWidth)}});
}

// Picture ---

void OVAdvisoryGroupSendListImageCell::qrn_onInitViews() {
  OVAdvisoryGroupSendListCell::qrn_onInitViews();
  iconImageView = std::make_shared<ui::ImageView>();
  iconImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
  contentContaniner->addSubview(iconImageView);
}

void OVAdvisoryGroupSendListImageCell::setModel(std::shared_ptr<OVIMMulitiSendModel> record) {
  OVAdvisoryGroupSendListCell::setModel(std::move(record));
  if (!model) return;
  iconImageView->setImage(nullptr);
  const std::string url = model->chatMessage ? model->chatMessage->fileUrl : "";
  auto weak = foundation::weakSelf(this);
  auto shown = model;
  OVApplicationMediaManager::sharedManager().getImageWithMediaPath(url, [weak, shown](ui::ImagePtr image) {
    // A reused row shows its own record's picture only.
    if (auto self = weak.lock(); self && self->model == shown) self->iconImageView->setImage(image);
  });
}

void OVAdvisoryGroupSendListImageCell::layoutContent(double cardWidth) { iconImageView->setFrame({{0, 0}, {cardWidth, 98}}); }

// Voice ---

std::string OVAdvisoryGroupSendListVoiceCell::durationText(double seconds) {
  char number[32];
  std::snprintf(number, sizeof number, "%.0f", seconds);
  return std::string(number) + "\u2019\u2019";
}

void OVAdvisoryGroupSendListVoiceCell::qrn_onInitViews() {
  OVAdvisoryGroupSendListCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  voiceContainer = std::make_shared<ui::View>();
  voiceContainer->setBackgroundColor(theme.mainColor);
  voiceContainer->setCornerRadius(16);
  // The top-right corner stays square.
  voiceContainer->setMaskedCorners(ui::CornerTopLeft | ui::CornerBottomLeft | ui::CornerBottomRight);
  contentContaniner->addSubview(voiceContainer);
  voiceButton = std::make_shared<ui::Button>(ui::Rect{{12, 8}, {26, 26}});
  voiceButton->setImage(ui::Image::named("icon_chat_play_white"));
  voiceButton->setImage(ui::Image::named("icon_chat_subspend_white"), ui::ControlStateSelected);
  voiceButton->setAccessibilityLabel(OVLocalizedString("Chat_Video_Play"));
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*voiceButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->voiceButtonClicked();
  });
  voiceContainer->addSubview(voiceButton);
  voiceImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_chat_audio_white"));
  voiceImageView->setFrame({{12 + 26 + 12, 13}, {38, 16}});
  voiceImageView->setAnimationImages(chatPlayingFrames(true));
  voiceImageView->setAnimationDuration(1);
  voiceContainer->addSubview(voiceImageView);
  voiceTimeLabel = std::make_shared<ui::Label>(ui::Rect{{12 + 26 + 12 + 38 + 15, 11}, {40, 20}});
  voiceTimeLabel->setFont(ui::Font::systemFont(16));
  voiceTimeLabel->setTextColor(theme.themeTextColor);
  voiceContainer->addSubview(voiceTimeLabel);
}

void OVAdvisoryGroupSendListVoiceCell::setModel(std::shared_ptr<OVIMMulitiSendModel> record) {
  OVAdvisoryGroupSendListCell::setModel(std::move(record));
  if (!model) return;
  voiceTimeLabel->setText(durationText(model->chatMessage ? model->chatMessage->audioDuration : 0));
  // The look follows the history's record of what plays, not what this row last did.
  auto keeper = playback.lock();
  const int64_t id = model->batchSendRecordId;
  playing = keeper && keeper->playingId() == id;
  voiceButton->setSelected(playing || (keeper && keeper->startingId() == id));
  if (playing && !voiceImageView->isAnimating()) voiceImageView->startAnimating();
  if (!playing && voiceImageView->isAnimating()) voiceImageView->stopAnimating();
}

void OVAdvisoryGroupSendListVoiceCell::voiceButtonClicked() {
  if (playing || !model) return;
  auto keeper = playback.lock();
  if (!keeper) return;
  keeper->play(model->batchSendRecordId, model->chatMessage ? model->chatMessage->fileUrl : "");
}

void OVAdvisoryGroupSendListVoiceCell::layoutContent(double cardWidth) {
  voiceContainer->setFrame({{(cardWidth - 150) / 2, 0}, {150, 42}});
}
