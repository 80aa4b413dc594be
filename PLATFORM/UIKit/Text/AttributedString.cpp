#include "UIKit/Text/AttributedString.h"

#include "Foundation/ShortText.h"

#include <glib.h>

#include <algorithm>

namespace ui {
namespace {

std::string validUtf8(std::string_view text) {
  if (g_utf8_validate(text.data(), gssize(text.size()), nullptr)) return std::string(text);
  gchar* fixed = g_utf8_make_valid(text.data(), gssize(text.size()));
  std::string out(fixed);
  g_free(fixed);
  return out;
}

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

TextAttributes TextAttributes::mergedWith(const TextAttributes& o) const {
  TextAttributes r = *this;
  if (o.font) r.font = o.font;
  if (o.foregroundColor) r.foregroundColor = o.foregroundColor;
  if (o.backgroundColor) r.backgroundColor = o.backgroundColor;
  if (o.paragraphStyle) r.paragraphStyle = o.paragraphStyle;
  if (o.underline != UnderlineStyle::None) r.underline = o.underline;
  if (o.underlineColor) r.underlineColor = o.underlineColor;
  if (o.strikethrough != UnderlineStyle::None) r.strikethrough = o.strikethrough;
  if (o.strikethroughColor) r.strikethroughColor = o.strikethroughColor;
  if (o.baselineOffset != 0) r.baselineOffset = o.baselineOffset;
  if (o.kern != 0) r.kern = o.kern;
  if (o.attachment) r.attachment = o.attachment;
  return r;
}

AttributedString::AttributedString(std::string_view text, const TextAttributes& attributes) {
  append(text, attributes);
}

AttributedString AttributedString::withRuns(std::string text, std::vector<Run> runs) {
  const bool valid = g_utf8_validate(text.data(), gssize(text.size()), nullptr);
  size_t at = 0;
  bool endToEnd = valid;
  for (const Run& r : runs) {
    if (!endToEnd) break;
    endToEnd = r.range.location == at && r.range.end() <= text.size() &&
               (r.range.end() == text.size() || !isContinuation(text[r.range.end()]));
    at = r.range.end();
  }
  if (endToEnd && at == text.size()) {
    AttributedString out;
    out.text_ = std::move(text);
    out.runs_ = std::move(runs);
    out.normalise();
    return out;
  }
  AttributedString out(text);
  for (const Run& r : runs) out.setAttributes(r.range, r.attributes);
  return out;
}

AttributedString AttributedString::withAttachment(const TextAttachment& attachment) {
  TextAttributes a;
  a.attachment = attachment;
  return AttributedString(kAttachmentCharacter, a);
}

TextAttributes AttributedString::attributesAt(size_t index) const {
  for (const Run& r : runs_)
    if (index >= r.range.location && index < r.range.end()) return r.attributes;
  return {};
}

void AttributedString::append(std::string_view text, const TextAttributes& attributes) {
  std::string valid = validUtf8(text);
  if (valid.empty()) return;
  runs_.push_back({{text_.size(), valid.size()}, attributes});
  text_ += valid;
  normalise();
}

void AttributedString::append(const AttributedString& other) {
  size_t base = text_.size();
  text_ += other.text_;
  for (Run r : other.runs_) {
    r.range.location += base;
    runs_.push_back(std::move(r));
  }
  normalise();
}

TextRange AttributedString::clamp(TextRange r) const {
  size_t start = std::min(r.location, text_.size());
  size_t end = start + std::min(r.length, text_.size() - start);
  while (start > 0 && start < text_.size() && isContinuation(text_[start])) --start;
  while (end < text_.size() && isContinuation(text_[end])) ++end;
  return {start, end - start};
}

void AttributedString::splitAt(size_t index) {
  for (size_t i = 0; i < runs_.size(); ++i) {
    Run& r = runs_[i];
    if (index > r.range.location && index < r.range.end()) {
      Run tail{{index, r.range.end() - index}, r.attributes};
      r.range.length = index - r.range.location;
      runs_.insert(runs_.begin() + long(i) + 1, std::move(tail));
      return;
    }
  }
}

void AttributedString::normalise() {
  // In place: text built a run at a time merges without a second vector.
  size_t kept = 0;
  for (Run& r : runs_) {
    if (r.range.length == 0) continue;
    if (kept > 0 && runs_[kept - 1].attributes == r.attributes) {
      runs_[kept - 1].range.length += r.range.length;
      continue;
    }
    if (&runs_[kept] != &r) runs_[kept] = std::move(r);
    ++kept;
  }
  runs_.erase(runs_.begin() + long(kept), runs_.end());
}

void AttributedString::updateRuns(TextRange range, const std::function<void(TextAttributes&)>& update) {
  range = clamp(range);
  if (range.length == 0) return;
  splitAt(range.location);
  splitAt(range.end());
  for (Run& r : runs_)
    if (r.range.location >= range.location && r.range.end() <= range.end()) update(r.attributes);
  normalise();
}

void AttributedString::setAttributes(TextRange range, const TextAttributes& attributes) {
  updateRuns(range, [&](TextAttributes& a) { a = attributes; });
}

void AttributedString::addAttributes(TextRange range, const TextAttributes& attributes) {
  updateRuns(range, [&](TextAttributes& a) { a = a.mergedWith(attributes); });
}

void AttributedString::replaceCharacters(TextRange range, std::string_view text) {
  range = clamp(range);
  TextAttributes attrs = attributesAt(range.location > 0 && range.length == 0 ? range.location - 1 : range.location);
  AttributedString result = substring({0, range.location});
  result.append(text, attrs);
  result.append(substring({range.end(), text_.size() - range.end()}));
  *this = std::move(result);
}

bool AttributedString::fitsInPlace(std::string_view text) const {
  if (text.size() != text_.size()) return false;
  // A price is ASCII: valid, and no run can end inside a character. A NUL is never valid here.
  const bool ascii =
      std::all_of(text.begin(), text.end(), [](char c) { return c != 0 && static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return true;
  if (!g_utf8_validate(text.data(), gssize(text.size()), nullptr)) return false;
  for (const Run& r : runs_)
    if (r.range.end() < text.size() && isContinuation(text[r.range.end()])) return false;
  return true;
}

bool AttributedString::restyleInPlaceFrom(Color current, std::string_view text, Color foreground) {
  if (!fitsInPlace(text)) return false;
  foundation::copyText(text_, text);
  // One colour before and after: no two runs become alike that were not.
  if (foreground != current)
    for (Run& r : runs_) r.attributes.foregroundColor = foreground;
  return true;
}

bool AttributedString::restyleInPlace(std::string_view text, Color foreground) {
  if (!fitsInPlace(text)) return false;
  // Same length: the characters are written over the old ones, no new storage.
  foundation::copyText(text_, text);
  // Runs that shared one colour differ in something else, so giving them another leaves none to
  // merge; runs of several colours may now be alike.
  // One pass over the runs both asks and recolours: a price's runs are few but wide.
  bool oneColour = true;
  if (!runs_.empty()) {
    const std::optional<Color> first = runs_.front().attributes.foregroundColor;
    for (Run& r : runs_) {
      std::optional<Color>& colour = r.attributes.foregroundColor;
      oneColour = oneColour && colour == first;
      colour = foreground;
    }
  }
  if (!oneColour) normalise();
  return true;
}

AttributedString AttributedString::substring(TextRange range) const {
  range = clamp(range);
  AttributedString out;
  out.text_ = text_.substr(range.location, range.length);
  for (const Run& r : runs_) {
    size_t s = std::max(r.range.location, range.location), e = std::min(r.range.end(), range.end());
    if (s < e) out.runs_.push_back({{s - range.location, e - s}, r.attributes});
  }
  out.normalise();
  return out;
}

bool AttributedString::hasAttachments() const {
  return std::any_of(runs_.begin(), runs_.end(), [](const Run& r) { return r.attributes.attachment.has_value(); });
}

}  // namespace ui
