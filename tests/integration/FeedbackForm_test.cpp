// The feedback form against the simulated back end: what the feedback carries (contact, picture
// addresses in the order their uploads end), a failed upload that stops the send, and the whole
// way from "/app/feedback" through the photo picker to the success HUD and the pop.
#include "ScreenFlowFixture.h"

#include "BASE/OVApplicationBaseViewController.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "Foundation/URLPatternRegistry.h"
#include "Photos/HeadlessPhotoPicker.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Drawing/ImageJPEG.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ProgressHUD.h"
#include "USER/ME/VC/OVApplicationFeedbackController.h"
#include "USER/ME/VW/OVApplicationFeedbackView.h"
#include "UTIL/ROUTER/OVRouterClassList.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using resttest::ScreenFlowTest;
constexpr const char* kFeedback = "/front/common/feedback";
constexpr const char* kUpload = "/common/upload";


class FeedbackForm : public ScreenFlowTest {
 protected:
  void SetUp() override {
    ScreenFlowTest::SetUp();
    photos::HeadlessPhotoPicker::reset();
    logIn();
  }
  void TearDown() override {
    photos::HeadlessPhotoPicker::reset();
    ScreenFlowTest::TearDown();
  }

  std::shared_ptr<OVApplicationFeedbackView> openForm() {
    auto screen = std::make_shared<OVApplicationFeedbackController>();
    navigation->pushViewController(screen, false);
    foundation::RunLoop::main().runPending();
    window->layoutIfNeeded();
    return screen->feedbackView;
  }
  static ui::ImagePtr picture(uint32_t argb) { return testsupport::solidImage(8, 8, argb); }
  std::filesystem::path pictureFile(const std::string& name, uint32_t argb) {
    const auto file = files.path() / name;
    EXPECT_TRUE(picture(argb)->writePng(file.string()));
    return file;
  }
  // Sends and waits until the button has stopped (answered either way).
  static void send(OVApplicationFeedbackView& form) {
    form.p_confirmAction();
    EXPECT_TRUE(waitFor([&] { return form.confirmB->isUserInteractionEnabled(); })) << "the send never ended";
  }
  static std::optional<std::string> hudText(const ui::View& view) {
    auto hud = ui::ProgressHUD::forView(const_cast<ui::View&>(view));
    if (!hud || hud->mode() == ui::ProgressHUD::Mode::Indeterminate || hud->isHidden()) return std::nullopt;
    return hud->label()->text();
  }

  testsupport::TemporaryFolder files;
};

TEST_F(FeedbackForm, ContactIsSentAsTypedOnlyWhenNotEmptyAndNoPictureMeansNoImg) {
  struct Case {
    std::string contact;
    bool sent;
  };
  for (const Case& c : {Case{"", false}, Case{"   ", true}, Case{"anna@example.com", true}}) {
    SCOPED_TRACE("contact '" + c.contact + "'");
    control().clearRequests();
    auto form = openForm();
    form->textView->setText("  Charts freeze  ");
    form->contactTextField->setText(c.contact);
    send(*form);
    EXPECT_TRUE(control().requests(kUpload).empty());
    const auto params = lastRequest(kFeedback).at("params").as_object();
    EXPECT_EQ(params.at("content").as_string(), "  Charts freeze  ") << "not trimmed";
    EXPECT_EQ(params.contains("contact"), c.sent);
    if (c.sent) { EXPECT_EQ(params.at("contact").as_string(), c.contact); }
    EXPECT_FALSE(params.contains("img"));
    EXPECT_TRUE(waitFor([&] { return navigation->topViewController() == first && !navigation->isTransitioning(); }));
  }
}

TEST_F(FeedbackForm, AddressesStandInTheOrderTheUploadsEnd) {
  auto form = openForm();
  form->textView->setText("Two pictures");
  form->images = {picture(0xFFFF0000), picture(0xFF0000FF)};
  control().fault({{"path", kUpload}, {"hold", true}});
  form->p_confirmAction();
  ASSERT_TRUE(waitFor([&] { return control().requests(kUpload).size() == 2; }));
  // The back end numbers stored files as it handles them; answer the second upload first.
  ASSERT_TRUE(waitFor([&] { return control().releaseOne(kUpload, 1) == 1; }));
  foundation::RunLoop::main().runUntil([] { return false; }, 0.3);
  EXPECT_TRUE(control().requests(kFeedback).empty()) << "waits for every upload";
  ASSERT_TRUE(waitFor([&] { return control().release(kUpload) == 1; }));
  ASSERT_TRUE(waitFor([&] { return !control().requests(kFeedback).empty(); }));

  const std::string img(lastRequest(kFeedback).at("params").at("img").as_string());
  const auto comma = img.find(',');
  ASSERT_NE(comma, std::string::npos) << img;
  const std::string firstAddress = img.substr(0, comma), secondAddress = img.substr(comma + 1);
  EXPECT_EQ(img.find(' '), std::string::npos);
  // Both were stored as feedback pictures, and the later-numbered one (handled second) came back first.
  EXPECT_EQ(firstAddress.rfind("/files/FEED_BACK/", 0), 0u) << img;
  EXPECT_EQ(secondAddress.rfind("/files/FEED_BACK/", 0), 0u) << img;
  EXPECT_GT(std::stoll(firstAddress.substr(17)), std::stoll(secondAddress.substr(17))) << img;
  for (const auto& upload : control().requests(kUpload))
    EXPECT_EQ(upload.at("params").at("uploadType").as_string(), "FEED_BACK");
}

TEST_F(FeedbackForm, AFailedUploadSendsNothingShowsItsMessageAndKeepsTheForm) {
  auto form = openForm();
  form->textView->setText("One of two fails");
  form->contactTextField->setText("anna@example.com");
  form->images = {picture(0xFFFF0000), picture(0xFF00FF00)};
  control().fault({{"path", kUpload}, {"code", 500}, {"msg", "upload refused"}});
  send(*form);
  EXPECT_EQ(control().requests(kUpload).size(), 2u);
  foundation::RunLoop::main().runUntil([] { return false; }, 0.3);
  EXPECT_TRUE(control().requests(kFeedback).empty());
  EXPECT_EQ(hudText(*form), "upload refused");
  EXPECT_EQ(form->textView->text(), "One of two fails");
  EXPECT_EQ(form->contactTextField->text(), "anna@example.com");
  EXPECT_EQ(form->images.size(), 2u);
  EXPECT_EQ(navigation->topViewController()->view(), form->weakParentViewController.lock()->view());
}

// The form holds a picked photo as its file's bytes (its slot draws a small decode) and still
// uploads the whole photo as JPEG at quality 0.7.
TEST_F(FeedbackForm, APickedPhotoIsHeldAsItsFileAndUploadedWholeAtItsQuality) {
  auto form = openForm();
  form->textView->setText("One photo");
  const auto file = files.path() / "screen.jpg";
  ASSERT_TRUE(testsupport::writeBytes(file, testsupport::quartersJpeg(828, 1792)));
  form->didSelectItemAtIndexPath(*form->collection, ui::IndexPath::forRow(0, 0));
  auto session = photos::HeadlessPhotoPicker::lastSession();
  ASSERT_TRUE(session);
  session->choose({file});
  foundation::RunLoop::main().runPending();
  ASSERT_EQ(form->images.size(), 1u);
  const auto picked = std::get<ui::ImagePtr>(form->images[0]);
  EXPECT_TRUE(picked->encodedBytes()) << "the form holds the file, not its pixels";

  send(*form);
  const auto uploads = control().requests(kUpload);
  ASSERT_EQ(uploads.size(), 1u);
  const auto whole = ui::jpegRepresentation(*ui::Image::fromFile(file.string()), 0.7);
  ASSERT_TRUE(whole);
  EXPECT_EQ(uploads.front().at("params").at("file").at("size").as_int64(), std::int64_t(whole->size()));
  EXPECT_EQ(control().requests(kFeedback).size(), 1u);
}

TEST_F(FeedbackForm, FromTheRouteThroughThePickerToTheSuccessHudAndThePop) {
  ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv/app/feedback"));
  std::shared_ptr<OVApplicationFeedbackController> screen;
  ASSERT_TRUE(waitFor([&] {
    screen = std::dynamic_pointer_cast<OVApplicationFeedbackController>(navigation->topViewController());
    return screen && !navigation->isTransitioning();
  }));
  window->layoutIfNeeded();
  auto form = screen->feedbackView;
  shot("feedback-empty");
  form->textView->beginEditing();
  form->textView->insertText("The EURUSD chart stops after switching to H4.");
  form->textView->endEditing();
  form->didSelectItemAtIndexPath(*form->collection, ui::IndexPath::forRow(0, 0));
  auto session = photos::HeadlessPhotoPicker::lastSession();
  ASSERT_TRUE(session);
  session->choose({pictureFile("one.png", 0xFF3366FF), pictureFile("two.png", 0xFFFFAA00)});
  foundation::RunLoop::main().runPending();
  ASSERT_EQ(form->images.size(), 2u);
  form->contactTextField->setText("+81 139 0000 0001");
  shot("feedback-filled");

  form->p_confirmAction();
  ASSERT_TRUE(waitFor([&] { return hudText(*screen->view()).has_value(); }));
  EXPECT_EQ(hudText(*screen->view()), OVLocalizedString("Feedback_Sent_Toast")) << "on the form's screen";
  if (auto hud = ui::ProgressHUD::forView(*screen->view())) {
    window->layoutIfNeeded();
    const ui::Rect note = hud->box()->convertRectTo(hud->box()->bounds(), nullptr);
    const ui::Rect button = form->confirmB->convertRectTo(form->confirmB->bounds(), nullptr);
    EXPECT_GE(note.minY(), button.maxY()) << "in the blank band below the button";
  }
  shot("feedback-sent");
  const auto uploads = control().requests(kUpload);
  ASSERT_EQ(uploads.size(), 2u);
  const auto feedback = control().requests(kFeedback);
  ASSERT_EQ(feedback.size(), 1u);
  const std::string img(feedback.front().at("params").at("img").as_string());
  EXPECT_EQ(std::count(img.begin(), img.end(), ','), 1) << img;
  EXPECT_TRUE(waitFor([&] { return navigation->topViewController() == first && !navigation->isTransitioning(); }));
  EXPECT_FALSE(hudText(*first->view()).has_value()) << "it left with the form, over no page beneath";
}

}  // namespace
