#include "CHAT/ML/IM/OVAdvisoryFrame.h"

#include "CHAT/ML/IM/OVAdvisoryWireFigures.h"
#include "CHAT/TOOL/NSString+emotion.h"
#include "CHAT/TOOL/OVAdvisoryHelper.h"
#include "CHAT/TOOL/OVApplicationFaceManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Text/TextLayout.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>

namespace {

constexpr double kAvatarMargin = 12;
constexpr double kAvatarGap = 8;
constexpr double kTopMargin = 10;
constexpr double kBubbleTop = 15;
constexpr double kTextInset = 10;
constexpr double kPictureLimit = 200;
constexpr double kQuoteBlockHeight = 50;
constexpr double kQuoteMinWidth = 118;

// A picture's or a video cover's box: its display size, or a wide 16:9 one when the message carries
// no size it can read (none, 0, "1e999"), so the row still shows what arrives.
ui::Size mediaBox(ui::Size stored) {
  const bool sized = advisoryPictureSide(stored.width) > 0 && advisoryPictureSide(stored.height) > 0;
  return OVAdvisoryFrame::handleImage(sized ? stored : ui::Size{kPictureLimit, kPictureLimit * 9 / 16});
}

std::shared_ptr<const OVAdvisoryTextMeasurer>& measurerSlot() {
  static std::shared_ptr<const OVAdvisoryTextMeasurer> measurer;
  return measurer;
}

// Sizes the measurer gave, by what it was asked: opening a chat again, or laying its rows out
// again after a receipt or a reload, asks the same texts at the same widths, and the text system
// is slow to answer. Bounded by the text it holds; emptied with a new measurer. Main thread.
class MeasuredSizes {
 public:
  template <class Measure>
  ui::Size get(char kind, std::string_view text, double width, const ui::Font& font, Measure&& measure) {
    std::string key;
    key.reserve(text.size() + font.family.size() + 3 * sizeof(double) + 3);
    key.push_back(kind);
    appendBytes(key, width);
    appendBytes(key, font.pointSize);
    key.push_back(char(font.weight));
    key.push_back(font.italic ? 'i' : 'r');
    key.append(font.family).push_back('\0');
    key.append(text);
    if (auto it = sizes_.find(key); it != sizes_.end()) return it->second;
    const ui::Size size = measure();
    if (bytes_ + key.size() > kMaxBytes) clear();
    bytes_ += key.size();
    sizes_.emplace(std::move(key), size);
    return size;
  }
  void clear() {
    sizes_.clear();
    bytes_ = 0;
  }

 private:
  static constexpr std::size_t kMaxBytes = std::size_t(2) << 20;
  static void appendBytes(std::string& key, double value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    key.append(bytes, sizeof bytes);
  }
  std::unordered_map<std::string, ui::Size> sizes_;
  std::size_t bytes_ = 0;
};

MeasuredSizes& measuredSizes() {
  static MeasuredSizes sizes;
  return sizes;
}

ui::Size measuredPlain(std::string_view text, double maxWidth, const ui::Font& font) {
  return measuredSizes().get('p', text, maxWidth, font, [&] {
    return OVAdvisoryFrame::textMeasurer().measurePlain(text, maxWidth, font);
  });
}

// One line's height per font the estimates use, asked of the measurer in place (the text system
// is slow to answer, and every row of a load asks); none until asked.
struct EstimateLines {
  double text = 0, time = 0, system = 0;
};
std::optional<EstimateLines>& estimateLines() {
  static std::optional<EstimateLines> lines;
  return lines;
}

bool isSystemType(const std::string& type) {
  return type == TypeGroupCreate || type == TypeGroupInvite || type == TypeDate;
}

}  // namespace

ui::Size OVAdvisoryTextMeasurer::measureAttributed(const ui::AttributedString& text, double maxWidth) const {
  if (text.empty()) return {};
  ui::TextStyle style;
  style.font = ui::Font::systemFont(OVAdvisoryFrame::kTextFontSize);
  style.lineBreakMode = ui::LineBreakMode::WordWrap;
  style.numberOfLines = 0;
  return ui::TextLayout::measure(text, style, maxWidth);
}

ui::Size OVAdvisoryTextMeasurer::measurePlain(std::string_view text, double maxWidth, const ui::Font& font) const {
  return sizeWithMaxWidth(text, maxWidth, font);
}

void OVAdvisoryFrame::setTextMeasurer(std::shared_ptr<const OVAdvisoryTextMeasurer> measurer) {
  measurerSlot() = std::move(measurer);
  estimateLines().reset();
  measuredSizes().clear();
}

const OVAdvisoryTextMeasurer& OVAdvisoryFrame::textMeasurer() {
  static const OVAdvisoryTextMeasurer platform;
  const auto& injected = measurerSlot();
  return injected ? *injected : platform;
}

OVAdvisoryFrame::OVAdvisoryFrame() {
  chatLabelMax_ = ui::Screen::mainScreen().bounds().width() - headWidth_ - 100;
}

OVAdvisoryShownText OVAdvisoryFrame::shownText(const std::string& content) {
  return advisoryShownText(content, OVLocalizedString("Chat_Show_All"));
}

ui::Size OVAdvisoryFrame::handleText(const std::string& text) const {
  const ui::Font font = ui::Font::systemFont(kTextFontSize);
  const std::string shown = shownText(text).text;
  return measuredSizes().get('a', shown, chatLabelMax_, font, [&] {
    const auto rendered = OVApplicationFaceManager::transferMessageString(shown, font, font.lineHeight());
    return textMeasurer().measureAttributed(rendered, chatLabelMax_);
  });
}

ui::Size OVAdvisoryFrame::handleText(const std::string& text, double minWidth) const {
  ui::Size size = handleText(text);
  size.width = std::max(size.width, minWidth);
  return size;
}

ui::Size OVAdvisoryFrame::handleImage(ui::Size size) {
  double w = advisoryPictureSide(size.width), h = advisoryPictureSide(size.height);
  if (w <= 0 || h <= 0) return {};  // no stored size: nothing to draw, and no division by zero
  const double r = w / h;
  if (w > kPictureLimit) {
    w = kPictureLimit;
    h = kPictureLimit / r;
  }
  if (h > kPictureLimit) {
    h = kPictureLimit;
    w = kPictureLimit * r;
  }
  return {w, h};
}

double OVAdvisoryFrame::estimatedCellHight(const std::string& type, ui::Size pictureSize) {
  auto& cached = estimateLines();
  if (!cached) {
    const OVAdvisoryTextMeasurer& measurer = textMeasurer();
    cached = EstimateLines{measurer.lineHeight(ui::Font::systemFont(kTextFontSize)),
                           measurer.lineHeight(ui::Font::systemFont(kTimeFontSize)),
                           measurer.lineHeight(ui::Font::systemFont(kSystemFontSize))};
  }
  const EstimateLines& lines = *cached;
  if (isSystemType(type)) return lines.system + kTopMargin;
  double bubble = 0;
  if (type == TypeText) bubble = lines.text + 2 * kTextInset;
  else if (type == TypeQuote) bubble = lines.text + 2 * kTextInset + kQuoteBlockHeight;
  else if (type == TypePic || type == TypeVideo) bubble = mediaBox(pictureSize).height;
  else if (type == TypeVoice) bubble = 42;
  const double timeBottom = kBubbleTop + bubble + 5 + lines.time;
  return std::max(timeBottom, kTopMargin + kHeadWidth) + kTopMargin;
}

ui::Rect OVAdvisoryFrame::bubbleAt(ui::Size size, bool isSender) const {
  const double x = isSender ? headImageViewF_.origin.x - kAvatarGap - size.width : kAvatarMargin + headWidth_ + kAvatarGap;
  return {x, kBubbleTop, size.width, size.height};
}

void OVAdvisoryFrame::layOutBubble(const OVIMMessageModel& model, double screenWidth) {
  const OVAdvisory& m = *model.message;
  const bool own = model.isSender;
  if (m.type == TypeText) {
    const ui::Size t = handleText(m.content);
    bubbleViewF_ = bubbleAt({t.width + 2 * kTextInset, t.height + 2 * kTextInset}, own);
    chatLabelF_ = {bubbleViewF_.origin.x + kTextInset, kBubbleTop + kTextInset, t.width, t.height};
  } else if (m.type == TypePic || m.type == TypeVideo) {
    bubbleViewF_ = bubbleAt(mediaBox({model.imageWidth, model.imageHeight}), own);
    picViewF_ = bubbleViewF_;
  } else if (m.type == TypeVoice) {
    bubbleViewF_ = bubbleAt({own ? 158.0 : 178.0, 42}, own);
    voiceIconF = {bubbleViewF_.origin.x + (own ? 12 : 15), 23, 26, 26};
    gifViewF_ = {voiceIconF.maxX() + 12, 28, 38, 16};
    durationLabelF = {gifViewF_.maxX() + 15, 28, 33, 16};
    if (!own) redViewF = {bubbleViewF_.maxX() + 6, bubbleViewF_.midY() - 4, 8, 8};
  } else if (m.type == TypeQuote) {
    const ui::Size t = handleText(m.content, kQuoteMinWidth);
    bubbleViewF_ = bubbleAt({t.width + 2 * kTextInset, t.height + 2 * kTextInset + kQuoteBlockHeight}, own);
    chatLabelF_ = {bubbleViewF_.origin.x + kTextInset, kBubbleTop + kQuoteBlockHeight + kTextInset, t.width, t.height};
  } else if (isSystemType(m.type)) {
    const std::string& text = m.type == TypeDate ? m.content : m.extensionAttr.text;
    const double h = measuredPlain(text, screenWidth - 40, ui::Font::systemFont(kSystemFontSize)).height;
    bubbleViewF_ = {0, 0, 0, h};
  }
}

void OVAdvisoryFrame::setModel(std::shared_ptr<OVIMMessageModel> model) {
  model_ = std::move(model);
  bubbleViewF_ = chatLabelF_ = activityF_ = retryButtonF_ = topViewF_ = picViewF_ = gifViewF_ = {};
  voiceIconF = durationLabelF = redViewF = timeLabelF = {};
  cellHight = 0;
  if (!model_ || !model_->message) return;
  const double screenWidth = ui::Screen::mainScreen().bounds().width();
  const bool own = model_->isSender;
  const OVAdvisory& m = *model_->message;

  headImageViewF_ = {own ? screenWidth - kAvatarMargin - headWidth_ : kAvatarMargin, kTopMargin, headWidth_, headWidth_};
  topViewF_ = {bubbleAt({0, 0}, own).origin.x, kTopMargin, 0, kBubbleTop - kTopMargin};
  layOutBubble(*model_, screenWidth);

  if (own) {
    // Half of the bubble's top plus its height, as the row has always been drawn.
    activityF_ = {bubbleViewF_.origin.x - 40, (bubbleViewF_.origin.y + bubbleViewF_.size.height) / 2 - 5, 40, 40};
    retryButtonF_ = activityF_;
  }

  const ui::Size t = measuredPlain(m.dateString(), chatLabelMax_, ui::Font::systemFont(kTimeFontSize));
  const double timeY = bubbleViewF_.maxY() + 5;
  timeLabelF = own ? ui::Rect{bubbleViewF_.maxX() - t.width, timeY, t.width, t.height}
                   : ui::Rect{bubbleViewF_.origin.x, timeY, t.width, t.height};

  cellHight = isSystemType(m.type) ? bubbleViewF_.size.height + kTopMargin
                                   : std::max(timeLabelF.maxY(), headImageViewF_.maxY()) + kTopMargin;
}
