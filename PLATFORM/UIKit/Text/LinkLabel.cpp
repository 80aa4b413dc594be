#include "UIKit/Text/LinkLabel.h"

#include "UIKit/Gestures/TapGestureRecognizer.h"

#include <algorithm>

namespace ui {

LinkLabel::LinkLabel() { setUp(); }

LinkLabel::LinkLabel(const Rect& frame) : Label(frame) { setUp(); }

void LinkLabel::setUp() {
  setUserInteractionEnabled(true);
  auto tap = std::make_shared<TapGestureRecognizer>([](GestureRecognizer& recognizer) {
    auto* label = static_cast<LinkLabel*>(recognizer.view());
    if (!label) return;
    auto link = label->linkAtPoint(recognizer.locationInView(label));
    if (link && label->linkTapHandler) label->linkTapHandler(*link);
  });
  tap_ = tap.get();
  addGestureRecognizer(std::move(tap));
}

void LinkLabel::setDetectsLinks(bool detects) {
  if (detects == detects_) return;
  detects_ = detects;
  textGeometryChanged();
}

void LinkLabel::addLink(std::string url, TextRange range) {
  if (attachedText_ != text()) attached_.clear();
  attachedText_ = text();
  if (range.location >= attachedText_.size() || range.length == 0) return;
  range.length = std::min(range.length, attachedText_.size() - range.location);
  attached_.push_back({std::move(url), range});
  textGeometryChanged();
}

bool LinkLabel::addLinkToFirstOccurrence(std::string url, const std::string& part) {
  size_t at = part.empty() ? std::string::npos : text().find(part);
  if (at == std::string::npos) return false;
  addLink(std::move(url), {at, part.size()});
  return true;
}

const std::vector<TextLink>& LinkLabel::attachedLinks() const {
  static const std::vector<TextLink> none;
  return attachedText_ == text() ? attached_ : none;
}

std::vector<TextLink> LinkLabel::links() const {
  std::vector<TextLink> all = detects_ ? detectLinks(text()) : std::vector<TextLink>{};
  const auto& own = attachedLinks();
  all.insert(all.end(), own.begin(), own.end());
  return all;
}

void LinkLabel::setLinkAttributes(std::optional<TextAttributes> attributes) {
  linkAttributes_ = std::move(attributes);
  textGeometryChanged();
}

AttributedString LinkLabel::content() const {
  AttributedString text = Label::content();
  TextAttributes style;
  if (linkAttributes_) {
    style = *linkAttributes_;
  } else {
    style.foregroundColor = tintColor();
    style.underline = UnderlineStyle::Single;
  }
  for (const auto& link : links()) text.addAttributes(link.range, style);
  return text;
}

std::optional<TextLink> LinkLabel::linkAtPoint(Point p) const {
  auto index = characterIndexAtPoint(p);
  if (!index) return std::nullopt;
  for (const auto& link : links())
    if (*index >= link.range.location && *index < link.range.end()) return link;
  return std::nullopt;
}

bool LinkLabel::gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
  // Only taps on a link are ours; the rest go to the row or bubble underneath.
  if (&recognizer == tap_) return linkAtPoint(recognizer.locationInView(this)).has_value();
  return true;
}

}  // namespace ui
