#pragma once
// A label whose links can be tapped: the http and https addresses in its text are found by
// themselves (unless switched off), the owner may attach addresses to ranges of its own (a
// document title), links take the link style over the text's own, and a tap on one calls
// linkTapHandler with it. Taps beside every link are left to the views below. Main thread only.

#include "UIKit/Text/LinkDetector.h"
#include "UIKit/Views/Label.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class LinkLabel : public Label {
 public:
  LinkLabel();
  explicit LinkLabel(const Rect& frame);

  // Links -------------------------------------------------------------------------------------
  bool detectsLinks() const { return detects_; }
  void setDetectsLinks(bool detects);
  // Attaches `url` to `range` (bytes of the current text); a new text drops such links.
  void addLink(std::string url, TextRange range);
  // Attaches `url` to the first occurrence of `part`; false when the text has none.
  bool addLinkToFirstOccurrence(std::string url, const std::string& part);
  // Detected, then attached, links of the current text.
  std::vector<TextLink> links() const;
  // Merged over the text's own attributes on every link; the tint colour, underlined, by default.
  const std::optional<TextAttributes>& linkAttributes() const { return linkAttributes_; }
  void setLinkAttributes(std::optional<TextAttributes> attributes);

  // Taps --------------------------------------------------------------------------------------
  std::function<void(const TextLink&)> linkTapHandler;
  std::optional<TextLink> linkAtPoint(Point p) const;
  bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) override;

 protected:
  AttributedString content() const override;
  // Which digits a link holds can change where links are found.
  bool contentIsText() const override { return false; }

 private:
  void setUp();
  // The attached links, when they belong to the text shown now.
  const std::vector<TextLink>& attachedLinks() const;

  bool detects_ = true;
  std::vector<TextLink> attached_;
  std::string attachedText_;
  std::optional<TextAttributes> linkAttributes_;
  const GestureRecognizer* tap_ = nullptr;  // owned by this view, among its recognizers
};

}  // namespace ui
