#include "UIKit/Text/LinkLabel.h"

#include "UIKit/Application/Window.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "support/ManualClock.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

// Exposes the text as the label lays it out.
struct ShownLinkLabel : LinkLabel {
  using LinkLabel::content;
};

class LinkLabelTest : public testsupport::ManualClockTest {
 protected:
  LinkLabelTest() {
    bubble->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([this](GestureRecognizer&) { ++bubbleTaps; }));
    window->addSubview(bubble);
    bubble->addSubview(label);
    label->setFont(Font::systemFont(16));
    label->linkTapHandler = [this](const TextLink& link) { tapped.push_back(link.url); };
  }
  std::shared_ptr<Window> window = std::make_shared<Window>(Rect(0, 0, 375, 812));
  std::shared_ptr<View> bubble = std::make_shared<View>(Rect(0, 100, 375, 60));
  std::shared_ptr<ShownLinkLabel> label = std::make_shared<ShownLinkLabel>();
  testsupport::TouchDriver finger{window, clock()};
  std::vector<std::string> tapped;
  int bubbleTaps = 0;
};

TEST_F(LinkLabelTest, ATapOnADetectedLinkReportsItAndATapBesideItGoesToTheBubble) {
  label->setFrame({10, 10, 355, 30});
  label->setText("https://example.com/help and some words after it");
  window->layoutIfNeeded();

  finger.tap({20, 125});  // over the address
  EXPECT_EQ(tapped, (std::vector<std::string>{"https://example.com/help"}));
  EXPECT_EQ(bubbleTaps, 0);

  finger.tap({340, 125});  // over the plain words
  EXPECT_EQ(tapped.size(), 1u);
  EXPECT_EQ(bubbleTaps, 1);
}

TEST_F(LinkLabelTest, AttachedLinksFollowTheirTextAndTakeTheLinkStyle) {
  const std::string text = "I agree to the Client Agreement, the Risk Disclosure";
  label->setText(text);
  EXPECT_TRUE(label->addLinkToFirstOccurrence("https://a.io/client.html", "Client Agreement"));
  EXPECT_FALSE(label->addLinkToFirstOccurrence("https://a.io/legal.html", "Legal Notice"));
  TextAttributes linkStyle;
  linkStyle.foregroundColor = Color::hexOr("32C5FF", {});
  label->setLinkAttributes(linkStyle);

  ASSERT_EQ(label->links().size(), 1u);
  size_t at = text.find("Client Agreement");
  AttributedString shown = label->content();
  EXPECT_EQ(shown.attributesAt(at).foregroundColor, Color::hexOr("32C5FF", {}));
  EXPECT_EQ(shown.attributesAt(at).underline, UnderlineStyle::None);
  EXPECT_FALSE(shown.attributesAt(0).foregroundColor.has_value());

  label->setText("Another text");
  EXPECT_TRUE(label->links().empty());
}

TEST_F(LinkLabelTest, DetectionCanBeSwitchedOff) {
  label->setText("open https://example.com");
  EXPECT_EQ(label->links().size(), 1u);
  EXPECT_EQ(label->content().attributesAt(6).underline, UnderlineStyle::Single);
  label->setDetectsLinks(false);
  EXPECT_TRUE(label->links().empty());
}

}  // namespace
}  // namespace ui
