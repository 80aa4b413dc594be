#include "USER/REDPACKAGE/VW/OVRedpackageTipAlertView.h"

#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "support/PopupTesting.h"
#include "support/RenderPath.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::PopupTest;

// The friends'-help rules as that page builds them: three paragraphs, the second recoloured.
ui::AttributedString threeParagraphs() {
  ui::TextAttributes base;
  base.font = ui::Font::systemFont(12, ui::FontWeight::Medium);
  base.foregroundColor = *ui::Color::fromHex("333333");
  ui::ParagraphStyle paragraph;
  paragraph.lineSpacing = 3;
  paragraph.alignment = ui::TextAlignment::Natural;
  base.paragraphStyle = paragraph;
  const std::string one = "Invite a friend to help you: each friend who helps adds to your reward this week.";
  const std::string two = "A friend may help once a day, and only a friend who has signed in may help.";
  const std::string three = "Rewards go to your bonus balance as soon as the help is counted; they expire after 30 days.";
  ui::AttributedString text(one + "\n\n" + two + "\n\n" + three, base);
  ui::TextAttributes grey = base;
  grey.foregroundColor = *ui::Color::fromHex("666666");
  text.setAttributes({one.size() + 2, two.size()}, grey);
  return text;
}

class OVRedpackageTipAlertViewTest : public PopupTest {
 protected:
  // Points the window and the root screen at the current main screen.
  void fitWindow() {
    window->setFrame(ui::Screen::mainScreen().bounds());
    root->view()->setFrame(ui::Screen::mainScreen().bounds());
    root->view()->setBackgroundColor(ui::Color::whiteColor());
    window->layoutIfNeeded();
  }
};

TEST_F(OVRedpackageTipAlertViewTest, ItIsFourFifthsOfTheShorterSideCentredAndShowsTheTextAsGiven) {
  for (const ui::Size size : {ui::Size{375, 667}, ui::Size{414, 896}}) {
    SCOPED_TRACE(size.width);
    ui::ScopedMainScreen screen({size, 3, {20, 0, 0, 0}});
    fitWindow();
    const auto text = threeParagraphs();
    auto popup = OVRedpackageTipAlertView::viewWithTitle("- Rules -", text);
    popup->ov_showAlertPopupOn(root);
    finish();
    window->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(popup->frame().width(), size.width * 0.8) << "not the base's 0.91 under 400 points";
    const ui::Rect onWindow = popup->convertRectTo(popup->bounds(), nullptr);
    EXPECT_NEAR(onWindow.midX(), size.width / 2, 0.5);
    EXPECT_NEAR(onWindow.midY(), size.height / 2, 0.5);
    EXPECT_EQ(popup->titleLabel->text(), "- Rules -");
    EXPECT_EQ(*popup->contentLabel->attributedText(), text) << "fonts, colours and paragraphs unchanged";
    // Every line fits: the label is as tall as its text needs at its width.
    const double needed = popup->contentLabel->intrinsicContentSizeForWidth(popup->contentLabel->frame().width()).height;
    EXPECT_GE(popup->contentLabel->frame().height() + 0.5, needed);
    EXPECT_GT(popup->contentLabel->lineCount(), 3);
    EXPECT_LE(popup->contentLabel->frame().maxY(), popup->bounds().height());
    ASSERT_TRUE(ui::renderViewToPng(*window, renderPath("redpackage-rules-" + std::to_string(int(size.width)) + ".png").string(), 1));
    popup->ov_dismissPopup();
    finish();
  }
}

TEST_F(OVRedpackageTipAlertViewTest, TheCloseIconAndABackgroundTapEachCloseItOnce) {
  for (bool byIcon : {true, false}) {
    SCOPED_TRACE(byIcon ? "close icon" : "background");
    int dismissed = 0;
    auto popup = OVRedpackageTipAlertView::viewWithTitle("- Rules -", threeParagraphs());
    popup->setOnDismissBlock([&] { ++dismissed; });
    popup->ov_showAlertPopupOn(root);
    finish();
    ASSERT_EQ(presenter()->popupView(), popup);
    if (byIcon) {
      tap(*popup->closeButton);
    } else {
      tapBackground();
    }
    finish();
    EXPECT_FALSE(presenter());
    EXPECT_EQ(dismissed, 1);
  }
}

}  // namespace
