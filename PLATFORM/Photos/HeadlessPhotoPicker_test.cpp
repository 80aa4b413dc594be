#include "Photos/HeadlessPhotoPicker.h"

#include "Foundation/RunLoop.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Drawing/ImageContext.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <fstream>

namespace {

using photos::ClipRatio;
using photos::HeadlessPhotoPicker;
using photos::PhotoPicker;
using photos::PhotoPickerRequest;

class HeadlessPhotoPickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessPhotoPicker::reset();
    PhotoPicker::setFactory(nullptr);
    wide_ = folder_.path() / "wide.png";
    tall_ = folder_.path() / "tall.png";
    notImage_ = folder_.path() / "notes.txt";
    testsupport::solidImage(40, 20, 0xFF3366CC)->writePng(wide_.string());
    testsupport::solidImage(10, 30, 0xFF00FF00)->writePng(tall_.string());
    std::ofstream(notImage_) << "not a picture";
  }
  void TearDown() override { HeadlessPhotoPicker::reset(); }

  struct Answer {
    int selections = 0;
    int cancels = 0;
    std::vector<ui::ImagePtr> images;
  };
  void present(const PhotoPickerRequest& request) {
    auto answer = std::make_shared<Answer>();
    PhotoPicker::make()->present(
        request, nullptr,
        [answer](std::vector<ui::ImagePtr> images, bool) {
          ++answer->selections;
          answer->images = std::move(images);
        },
        [answer] { ++answer->cancels; });
    last_ = answer;
  }
  const Answer& last() const { return *last_; }

  testsupport::TemporaryFolder folder_;
  std::filesystem::path wide_, tall_, notImage_;
  std::shared_ptr<Answer> last_;
};

TEST_F(HeadlessPhotoPickerTest, ChosenFilesArriveAsImagesUpToTheMaximum) {
  PhotoPickerRequest request;
  request.maxSelectCount = 2;
  present(request);
  auto session = HeadlessPhotoPicker::lastSession();
  ASSERT_TRUE(session && session->isOpen());
  EXPECT_EQ(last().selections, 0) << "nothing answers before the user does";

  session->choose({notImage_, wide_, tall_, wide_});
  EXPECT_FALSE(session->isOpen());
  ASSERT_EQ(last().selections, 1);
  ASSERT_EQ(last().images.size(), 2u) << "the text file is skipped, the fourth is over the maximum";
  EXPECT_EQ(last().images[0]->pixelWidth(), 40);
  EXPECT_EQ(last().images[1]->pixelHeight(), 30);

  session->choose({wide_});
  session->cancel();
  EXPECT_EQ(last().selections, 1) << "a session answers once";
  EXPECT_EQ(last().cancels, 0);
}

// A phone's picker hands over the photo, not its pixels: the form shows it small and the upload
// reads it whole when it is sent.
TEST_F(HeadlessPhotoPickerTest, APickKeepsTheFilesBytesAndIsDrawnFromADecodeNoLargerThanTheDrawing) {
  const auto file = folder_.path() / "photo.jpg";
  const auto bytes = testsupport::quartersJpeg(400, 800);
  ASSERT_TRUE(testsupport::writeBytes(file, bytes));
  present({});
  HeadlessPhotoPicker::lastSession()->choose({file});
  ASSERT_EQ(last().images.size(), 1u);
  const auto& photo = *last().images[0];
  ASSERT_TRUE(photo.encodedBytes()) << "kept as the file's bytes";
  EXPECT_EQ(*photo.encodedBytes(), bytes);
  EXPECT_EQ(photo.size(), (ui::Size{400, 800}));

  // A 40 x 80 point thumbnail at 2x covers 80 x 160 pixels: a quarter of the photo is enough.
  ui::ImageContext thumbnail({40, 80}, 2);
  const auto decode = thumbnail.canvas().drawImage(photo, {0, 0, 40, 80});
  ASSERT_TRUE(decode);
  EXPECT_EQ(cairo_image_surface_get_width(decode.get()), 100);
  EXPECT_EQ(cairo_image_surface_get_height(decode.get()), 200);
  const uint32_t topLeft = thumbnail.image()->pixel(20, 40), bottomRight = thumbnail.image()->pixel(60, 120);
  EXPECT_GT(testsupport::redOf(topLeft), 240);
  EXPECT_LT(testsupport::blueOf(topLeft), 16);
  EXPECT_GT(testsupport::blueOf(bottomRight), 240);
  EXPECT_GT(testsupport::greenOf(bottomRight), 240);
}

TEST_F(HeadlessPhotoPickerTest, ASessionOutlivesItsScreenWithoutKeepingIt) {
  auto screen = std::make_shared<ui::ViewController>();
  std::weak_ptr<ui::ViewController> weak = screen;
  PhotoPicker::make()->present({}, screen, [](std::vector<ui::ImagePtr>, bool) {}, [] {});
  auto session = HeadlessPhotoPicker::lastSession();
  ASSERT_TRUE(session);
  EXPECT_EQ(session->sender(), screen);
  session->choose({wide_});
  screen.reset();
  EXPECT_TRUE(weak.expired()) << "the screen is freed once the user leaves it";
  EXPECT_FALSE(session->sender());
}

TEST_F(HeadlessPhotoPickerTest, QueuedAnswersComeOnTheNextMainQueueTurn) {
  HeadlessPhotoPicker::queueCancel();
  HeadlessPhotoPicker::queueChoice({wide_});
  present({});
  EXPECT_EQ(last().cancels, 0);
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(last().cancels, 1);
  EXPECT_EQ(last().selections, 0);

  present({});
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(last().selections, 1);
  EXPECT_EQ(last().images.size(), 1u);

  present({});
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(last().selections + last().cancels, 0) << "with nothing queued the picker stays open";
  EXPECT_EQ(HeadlessPhotoPicker::sessions().size(), 3u);
}

TEST_F(HeadlessPhotoPickerTest, TheCropEditorCentreCropsToTheFirstRatio) {
  struct Case {
    const char* name;
    bool edit;
    std::vector<ClipRatio> ratios;
    std::filesystem::path file;
    int width, height;
    bool cropped;
  };
  const Case cases[] = {
      {"square from wide", true, {ClipRatio{1, 1}}, wide_, 20, 20, true},
      {"square from tall", true, {ClipRatio{1, 1}}, tall_, 10, 10, true},
      {"first of two ratios", true, {ClipRatio{1, 2}, ClipRatio{1, 1}}, wide_, 10, 20, true},
      {"editor off", false, {ClipRatio{1, 1}}, wide_, 40, 20, false},
      {"editor without ratios", true, {}, wide_, 40, 20, false},
      {"degenerate ratio", true, {ClipRatio{0, 1}}, wide_, 40, 20, true},
  };
  for (const Case& c : cases) {
    PhotoPickerRequest request;
    request.editAfterSelect = c.edit;
    request.clipRatios = c.ratios;
    present(request);
    auto session = HeadlessPhotoPicker::lastSession();
    session->choose({c.file});
    ASSERT_EQ(last().images.size(), 1u) << c.name;
    EXPECT_EQ(last().images[0]->pixelWidth(), c.width) << c.name;
    EXPECT_EQ(last().images[0]->pixelHeight(), c.height) << c.name;
    EXPECT_EQ(session->didCrop(), c.cropped) << c.name;
  }
}

TEST_F(HeadlessPhotoPickerTest, TheHostsFactoryReplacesTheHeadlessPicker) {
  struct Recording : PhotoPicker {
    int presented = 0;
    void present(const PhotoPickerRequest&, const std::shared_ptr<ui::ViewController>&, photos::PhotoPickerSelection,
                 photos::PhotoPickerCancel) override {
      ++presented;
    }
  };
  auto recording = std::make_shared<Recording>();
  PhotoPicker::setFactory([recording] { return recording; });
  present({});
  EXPECT_EQ(recording->presented, 1);
  EXPECT_TRUE(HeadlessPhotoPicker::sessions().empty());

  PhotoPicker::setFactory(nullptr);
  present({});
  EXPECT_EQ(HeadlessPhotoPicker::sessions().size(), 1u);
}

}  // namespace
