#include "UTIL/UPLOAD/OVUploadImageHelper.h"

#include "Photos/HeadlessPhotoPicker.h"
#include "support/ControllerTesting.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

namespace {

class UploadPicking : public testsupport::ControllerTest {
 protected:
  UploadPicking() {
    photos::HeadlessPhotoPicker::reset();
    screen = make("Profile");
    show(screen);
  }
  ~UploadPicking() override { photos::HeadlessPhotoPicker::reset(); }
  testsupport::TemporaryDataRoot dataRoot;
  std::shared_ptr<testsupport::RecordingViewController> screen;
};

TEST_F(UploadPicking, SquareCropOnlyForProfileAvatarAndChatIdentity) {
  for (std::uint64_t type = 0; type < 10; ++type) {
    OVUploadImageHelper::selectAndUploadImageWithType(type, screen, nullptr, nullptr);
    auto session = photos::HeadlessPhotoPicker::lastSession();
    ASSERT_TRUE(session);
    const auto& request = session->request();
    const bool square = type == 0 || type == 1 || type == 7;
    EXPECT_EQ(request.editAfterSelect, square) << type;
    const std::vector<photos::ClipRatio> squareOnly = {GetClipRatio(1, 1)};
    EXPECT_EQ(request.clipRatios, square ? squareOnly : std::vector<photos::ClipRatio>());
    EXPECT_EQ(GetClipRatio(1, 1), (photos::ClipRatio{1, 1, "%g : %g"}));
    EXPECT_EQ(request.maxSelectCount, 1);
    EXPECT_EQ(request.maxPreviewCount, 10);
    EXPECT_FALSE(request.allowSelectVideo);
    EXPECT_FALSE(request.allowRecordVideo);
    EXPECT_EQ(request.languageCode, "en");
    session->cancel();
  }
}

TEST_F(UploadPicking, CancelCallsNothingAndAnEmptyPickCallsTheCompletionWithNothing) {
  int selected = 0, completed = 0;
  auto onSelect = [&](const ui::ImagePtr&) { ++selected; };
  std::optional<std::string> url = "unset", message = "unset";
  auto onDone = [&](const ui::ImagePtr&, const std::optional<std::string>& u, const std::optional<std::string>& m) {
    ++completed;
    url = u;
    message = m;
  };
  OVUploadImageHelper::selectAndUploadImageWithType(3, screen, onSelect, onDone);
  photos::HeadlessPhotoPicker::lastSession()->cancel();
  settle();
  EXPECT_EQ(selected + completed, 0);

  OVUploadImageHelper::selectAndUploadImageWithType(3, screen, onSelect, onDone);
  photos::HeadlessPhotoPicker::lastSession()->choose({});
  settle();
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(url, std::nullopt);
  EXPECT_EQ(message, std::nullopt);
}

TEST_F(UploadPicking, LibraryPicksOneWithoutCropOrCamera) {
  OVUploadImageHelper::directToAlbumsDoImageSelectOnSender(screen, nullptr);
  const auto& request = photos::HeadlessPhotoPicker::lastSession()->request();
  EXPECT_EQ(request.style, photos::PhotoPickerRequest::Style::Library);
  EXPECT_EQ(request.maxSelectCount, 1);
  EXPECT_FALSE(request.editAfterSelect);
  EXPECT_FALSE(request.allowTakePhotoInLibrary);
  EXPECT_EQ(OVUploadImageHelper::uploadImageTypeDic().at(9), "CHAT_MESSAGE_AUDIO");
  EXPECT_EQ(OVUploadImageHelper::uploadImageTypeDic().count(10), 0u);
}

}  // namespace
