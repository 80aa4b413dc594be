#pragma once
// The layout of one chat row: the rectangle of every element (avatar, bubble, text, picture,
// voice parts, sending indicator, retry button, time label) and the row height, computed once
// when the model is set, with the main screen's width of that moment. Cells only place their
// views at these rectangles. The sizes of texts measured before (by text, font and width) are
// remembered for every layout, so a chat opened again measures nothing it showed. Owned by the
// stored message it was made for; main thread.

#include "CHAT/ML/IM/OVAdvisoryShownText.h"
#include "CHAT/ML/IM/OVIMMessageModel.h"
#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Text/AttributedString.h"
#include "UIKit/Text/Font.h"

#include <memory>
#include <string>
#include <string_view>

// How the layout measures text; the platform's text system unless a test puts its own.
class OVAdvisoryTextMeasurer {
 public:
  virtual ~OVAdvisoryTextMeasurer() = default;
  // Wrapped lines no wider than `maxWidth`, unbounded height; not rounded.
  virtual ui::Size measureAttributed(const ui::AttributedString& text, double maxWidth) const;
  virtual ui::Size measurePlain(std::string_view text, double maxWidth, const ui::Font& font) const;
  // The height of one line in `font`, for estimates that measure nothing.
  virtual double lineHeight(const ui::Font& font) const { return font.lineHeight(); }
};

class OVAdvisoryFrame {
 public:
  OVAdvisoryFrame();

  // Measuring ---
  // Replaces the measurer of every layout made from now on, forgetting the sizes the last one
  // gave; none restores the platform's.
  static void setTextMeasurer(std::shared_ptr<const OVAdvisoryTextMeasurer> measurer);
  static const OVAdvisoryTextMeasurer& textMeasurer();

  // Input ---
  const std::shared_ptr<OVIMMessageModel>& model() const { return model_; }
  // Stores the model and lays the row out.
  void setModel(std::shared_ptr<OVIMMessageModel> model);

  // What a row shows of a message text (its head, and the line that opens the rest when cut).
  static OVAdvisoryShownText shownText(const std::string& content);
  // The shown text as the row renders it (custom expressions as one-line images), measured within
  // the widest a text may be; the width raised to `minWidth` when smaller.
  ui::Size handleText(const std::string& text) const;
  ui::Size handleText(const std::string& text, double minWidth) const;
  // A picture's display size: its longer side at most 200, never enlarged.
  static ui::Size handleImage(ui::Size size);
  // A row's height before it is laid out, from its kind alone (`type` as the layout reads it): one
  // line of text, a picture at its display size. Measures no text, so a long chat is placed cheaply.
  static double estimatedCellHight(const std::string& type, ui::Size pictureSize);

  // Layout ---
  const ui::Rect& bubbleViewF() const { return bubbleViewF_; }
  const ui::Rect& chatLabelF() const { return chatLabelF_; }
  const ui::Rect& activityF() const { return activityF_; }
  const ui::Rect& retryButtonF() const { return retryButtonF_; }
  const ui::Rect& headImageViewF() const { return headImageViewF_; }
  const ui::Rect& topViewF() const { return topViewF_; }
  double cellHight = 0;
  const ui::Rect& picViewF() const { return picViewF_; }
  const ui::Rect& gifViewF() const { return gifViewF_; }
  ui::Rect voiceIconF;
  ui::Rect durationLabelF;
  ui::Rect redViewF;
  ui::Rect timeLabelF;

  static constexpr double kTextFontSize = 16;
  static constexpr double kTimeFontSize = 12;
  static constexpr double kSystemFontSize = 14;

 private:
  void layOutBubble(const OVIMMessageModel& model, double screenWidth);
  ui::Rect bubbleAt(ui::Size size, bool isSender) const;

  std::shared_ptr<OVIMMessageModel> model_;
  double chatLabelMax_ = 0;
  static constexpr double kHeadWidth = 32;
  double headWidth_ = kHeadWidth;
  ui::Rect bubbleViewF_, chatLabelF_, activityF_, retryButtonF_, headImageViewF_, topViewF_, picViewF_, gifViewF_;
};
