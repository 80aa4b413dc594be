#include "CHAT/VC/OTHER/OVIMPhotoBrowserViewController.h"

#include "UIKit/Views/ProgressHUD.h"
#include "support/ChatRows.h"
#include "support/GeometryPrinters.h"
#include "support/ScopedDefaultTimeZone.h"
#include "support/TestImages.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <gtest/gtest.h>

using testsupport::chatMessage;

namespace {

class PhotoBrowserTest : public testsupport::ChatRowTest {
 protected:
  std::shared_ptr<OVIMPhotoBrowserViewController> open(ui::Size picture) {
    message = chatMessage("IMAGE", false);
    auto browser = OVIMPhotoBrowserViewController::initWithImage(ui::Image::filled(picture, ui::Color::black()), message);
    browser->setShareBlock([this] { events.push_back(root->presentedViewController() ? "share, still open" : "share"); });
    browser->setQuoteBlock([this](const std::string& text) {
      events.push_back((root->presentedViewController() ? "quote, still open: " : "quote: ") + text);
    });
    root->presentViewController(browser, false);
    finish();
    return browser;
  }
  std::shared_ptr<OVIMMessageDataModel> message;
  std::vector<std::string> events;
  testsupport::ScopedDefaultTimeZone zone_{"UTC"};
};

TEST_F(PhotoBrowserTest, AWidePictureFillsTheWidthCentredAndATallOneScrollsFromTheTop) {
  const auto wide = open({400, 100});
  const ui::Size area = wide->scrollView()->bounds().size;
  EXPECT_EQ(area.width, 375 - 30);
  EXPECT_EQ(wide->imageView()->frame(), ui::Rect(0, 0, area.width, area.width / 4));
  EXPECT_DOUBLE_EQ(wide->scrollView()->contentInset().top, (area.height - area.width / 4) / 2);
  EXPECT_EQ(wide->scrollView()->contentInset().top, wide->scrollView()->contentInset().bottom);
  const auto& scroll = *wide->scrollView();
  const ui::Rect shown = wide->imageView()->convertRectTo(wide->imageView()->bounds(), &scroll);
  EXPECT_DOUBLE_EQ(shown.minY() - scroll.bounds().minY(), (area.height - area.width / 4) / 2)
      << "the picture shows in the middle of its area, not at its top";
  EXPECT_EQ(wide->modalPresentationStyle(), ui::ModalPresentationStyle::OverCurrentContext);
  wide->dismissViewController(false);
  finish();

  const auto tall = open({100, 1000});
  EXPECT_EQ(tall->imageView()->frame().size.height, area.width * 10);
  EXPECT_EQ(tall->scrollView()->contentInset().top, 0);
  EXPECT_EQ(tall->scrollView()->contentOffset().y, 0) << "a tall picture starts at its top";
  EXPECT_EQ(tall->scrollView()->contentSize(), ui::Size(area.width, area.width * 10));
}

TEST_F(PhotoBrowserTest, ZoomStaysBetweenHalfAndDoubleAndKeepsThePictureCentred) {
  const auto browser = open({400, 400});
  const ui::Size area = browser->scrollView()->bounds().size;
  browser->setZoomScale(0.2);
  EXPECT_EQ(browser->zoomScale(), 0.5);
  const ui::Size shown = browser->imageView()->frame().size;
  EXPECT_EQ(shown, ui::Size(area.width / 2, area.width / 2));
  const ui::EdgeInsets inset = browser->scrollView()->contentInset();
  EXPECT_DOUBLE_EQ(inset.left, area.width / 4);
  EXPECT_DOUBLE_EQ(inset.top, (area.height - shown.height) / 2);
  browser->setZoomScale(5);
  EXPECT_EQ(browser->zoomScale(), 2);
  browser->scrollViewDidEndZooming(*browser->scrollView(), browser->imageView().get(), 2);
  EXPECT_EQ(browser->imageView()->frame().origin, ui::Point());
  EXPECT_EQ(browser->scrollView()->contentInset().left, 0) << "wider than the area: no side inset";
  EXPECT_EQ(browser->viewForZoomingInScrollView(*browser->scrollView()), browser->imageView());
}

TEST_F(PhotoBrowserTest, TheHeaderNamesTheSenderAndA12HourTimeWithItsMarker) {
  const struct {
    double ms;
    const char* text;
  } cases[] = {{1773533220000.0, "12:07\u00a0AM"}, {1773577800000.0, "12:30\u00a0PM"}, {1773600300000.0, "6:45\u00a0PM"}};
  for (const auto& c : cases) EXPECT_EQ(OVIMPhotoBrowserHeader::timeText(c.ms), c.text);
  const auto browser = open({100, 100});
  EXPECT_EQ(browser->header()->nicknameLabel->text(), "Lena");
  EXPECT_EQ(browser->header()->timeLabel->text(), "2:05\u00a0PM");
  EXPECT_TRUE(testsupport::isNamedImage(browser->header()->avatarImageView->image(), "icon_avatar_default"));
}

TEST_F(PhotoBrowserTest, SavingShowsSuccessOrTheRefusalAndTheBrowserStays) {
  const auto browser = open({100, 100});
  tap(*browser->header()->downloadButton);
  ASSERT_EQ(photos::PhotoLibrary::savedImages().size(), 1u);
  EXPECT_TRUE(testsupport::samePixels(photos::PhotoLibrary::savedImages()[0], browser->image()));
  auto hud = ui::ProgressHUD::forView(*browser->view());
  ASSERT_TRUE(hud);
  EXPECT_EQ(hud->label()->text(), OVLocalizedString("Share_Save_Success"));
  advance(3);

  photos::PhotoLibrary::setFailure("The user denied access to photos.");
  tap(*browser->header()->downloadButton);
  EXPECT_EQ(photos::PhotoLibrary::savedImages().size(), 1u);
  hud = ui::ProgressHUD::forView(*window);
  ASSERT_TRUE(hud);
  EXPECT_EQ(hud->label()->text(), "The user denied access to photos.");
  EXPECT_EQ(root->presentedViewController(), browser);
  advance(3);
}

TEST_F(PhotoBrowserTest, ShareAndQuoteRunTheirBlocksOnlyAfterTheBrowserHasGone) {
  auto browser = open({100, 100});
  tap(*browser->header()->shareButton);
  EXPECT_EQ(events, std::vector<std::string>{"share"}) << "closed without animation";

  browser = open({100, 100});
  ui::TextField& field = *browser->quoteView()->textField;
  EXPECT_EQ(field.returnKeyType(), ui::ReturnKeyType::Send);
  browser->quoteView()->textFieldShouldReturn(field);  // Return with an empty field
  EXPECT_EQ(events.size(), 1u) << "the animated close has not ended yet";
  finish();
  EXPECT_EQ(events.back(), "quote: ");

  browser = open({100, 100});
  tap(*browser->header()->closeButton);
  EXPECT_FALSE(root->presentedViewController());
  EXPECT_EQ(events.size(), 2u) << "close runs no block";
}

TEST_F(PhotoBrowserTest, ATapOnThePictureOrTheBackdropCloses) {
  auto browser = open({400, 300});
  tap(*browser->imageView());
  EXPECT_FALSE(root->presentedViewController());
  browser = open({400, 300});
  finger->tap(ui::Point{200, 700});  // below the picture, above the quote field
  finish();
  EXPECT_FALSE(root->presentedViewController());
}

}  // namespace
