#pragma once
// Text with styled runs: font, colours, paragraph style, underline, strikethrough, baseline
// offset, kerning and inline image attachments. Text is UTF-8 and every range is in bytes of
// that text (what Pango counts); invalid UTF-8 is repaired on the way in, so a layout never
// sees it. A value type; any thread, one writer at a time.

#include "UIKit/Drawing/Color.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Drawing/Image.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class TextAlignment { Left, Center, Right, Justified, Natural };
enum class LineBreakMode { WordWrap, CharWrap, Clip, TruncateHead, TruncateTail, TruncateMiddle };
enum class UnderlineStyle { None, Single, Thick, Double };

struct ParagraphStyle {
  TextAlignment alignment = TextAlignment::Natural;
  double lineSpacing = 0;  // extra points between lines
  LineBreakMode lineBreakMode = LineBreakMode::WordWrap;
  double firstLineHeadIndent = 0;  // points the first line starts further in
  friend bool operator==(const ParagraphStyle&, const ParagraphStyle&) = default;
};

// An inline image; `bounds.origin.y` moves it up from the baseline, `bounds.size` is its size
// (the image's own size when empty). Without an image it still takes its room.
struct TextAttachment {
  ImagePtr image;
  Rect bounds;
  friend bool operator==(const TextAttachment&, const TextAttachment&) = default;
};

// Unset members fall back to what the drawing view gives (a label's font and colour).
struct TextAttributes {
  std::optional<Font> font{};
  std::optional<Color> foregroundColor{};
  std::optional<Color> backgroundColor{};
  std::optional<ParagraphStyle> paragraphStyle{};
  UnderlineStyle underline = UnderlineStyle::None;
  std::optional<Color> underlineColor{};
  UnderlineStyle strikethrough = UnderlineStyle::None;
  std::optional<Color> strikethroughColor{};
  double baselineOffset = 0;
  double kern = 0;
  std::optional<TextAttachment> attachment{};

  bool empty() const { return *this == TextAttributes{}; }
  // Members set in `other` win.
  TextAttributes mergedWith(const TextAttributes& other) const;
  friend bool operator==(const TextAttributes&, const TextAttributes&) = default;
};

struct TextRange {
  size_t location = 0, length = 0;
  size_t end() const { return location + length; }
  friend bool operator==(const TextRange&, const TextRange&) = default;
};

class AttributedString {
 public:
  struct Run {
    TextRange range;
    TextAttributes attributes;
    friend bool operator==(const Run&, const Run&) = default;
  };

  AttributedString() = default;
  explicit AttributedString(std::string_view text, const TextAttributes& attributes = {});
  // `runs` laid end to end over `text`, in one go: for text built often (a price on every tick).
  // Runs that leave a gap, overlap or cut a character, or text that is not UTF-8, are set one
  // after the other as setAttributes() sets them.
  static AttributedString withRuns(std::string text, std::vector<Run> runs);
  // One object replacement character carrying the attachment.
  static AttributedString withAttachment(const TextAttachment& attachment);
  static constexpr std::string_view kAttachmentCharacter = "\xEF\xBF\xBC";

  const std::string& string() const { return text_; }
  size_t length() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  // Consecutive runs with equal attributes are merged; together they cover the text exactly.
  const std::vector<Run>& runs() const { return runs_; }
  TextAttributes attributesAt(size_t index) const;

  // Editing: ranges are clamped to the text and widened to whole characters.
  void append(const AttributedString& other);
  void append(std::string_view text, const TextAttributes& attributes = {});
  void setAttributes(TextRange range, const TextAttributes& attributes);  // replaces
  void addAttributes(TextRange range, const TextAttributes& attributes);  // merges
  void replaceCharacters(TextRange range, std::string_view text);         // takes the attributes at the start
  // Puts `text` in place of the characters and `foreground` as every run's colour, keeping the
  // runs where they are and the storage, when `text` is UTF-8 of the same length and no run ends
  // inside one of its characters; otherwise false, and nothing changed. For text that changes in
  // digits and colour only, as a live price does.
  bool restyleInPlace(std::string_view text, Color foreground);
  // The same for a text whose every run is in `current` already (as a text built or restyled in
  // one colour is): the runs are not read, and not even written when `foreground` is `current`.
  bool restyleInPlaceFrom(Color current, std::string_view text, Color foreground);
  AttributedString substring(TextRange range) const;
  bool hasAttachments() const;

  friend bool operator==(const AttributedString&, const AttributedString&) = default;

 private:
  // `text` may take the place of the characters, runs kept: restyleInPlace's terms.
  bool fitsInPlace(std::string_view text) const;
  TextRange clamp(TextRange r) const;
  void splitAt(size_t index);
  void updateRuns(TextRange range, const std::function<void(TextAttributes&)>& update);
  void normalise();

  std::string text_;
  std::vector<Run> runs_;
};

}  // namespace ui
