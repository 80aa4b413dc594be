#include "CHAT/VW/CELL/OVIMAdvisoryFileCells.h"

#include "CATEGORY/NSString+Format.h"
#include "CHAT/TOOL/OVAdvisoryHelper.h"
#include "CHAT/TOOL/OVApplicationFileTool.h"
#include "CHAT/TOOL/UIResponder+chat.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ChatRows.h"
#include "support/GeometryPrinters.h"

#include <gtest/gtest.h>

#include <fstream>

using testsupport::chatMessage;

namespace {

class FileCellTest : public testsupport::ChatRowTest {
 protected:
  // A message whose display model carries a file description, as the device-made rows do.
  static std::shared_ptr<OVIMMessageDataModel> fileMessage(bool own, int state, const std::string& lnk,
                                                           const std::string& fileKey = "k1") {
    auto m = chatMessage("NQFile", own);
    auto frame = OVAdvisoryHelper::createMessageFrame("5", "", "", "900001", "900002", fileKey, own, false);
    frame->model()->message->lnk = lnk;
    frame->model()->message->deliveryState = state;
    m->setMessageFrame(frame);
    return m;
  }
  struct EventSink : ui::View, OVChatEventResponder {
    void routerEventWithName(const std::string& name, const OVChatEventInfo& info) override {
      events.push_back(name);
      last = info;
    }
    std::vector<std::string> events;
    OVChatEventInfo last;
  };
};

TEST_F(FileCellTest, SizesCountInKilobytesOf1024BytesLikeEveryOtherFileSize) {
  const struct {
    std::uint64_t bytes;
    const char* text;
  } cases[] = {{0, "0.0KB"},         {999, "1.0KB"},   {1024000, "1000.0KB"}, {1024001, "1.0MB"},
               {1048576, "1.0MB"},   {10485760, "10.0MB"}};
  for (const auto& c : cases) {
    EXPECT_EQ(OVIMFileButton::sizeText(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(OVApplicationFileTool::fileSizeWithInteger(c.bytes), c.text) << c.bytes;
  }
  for (const auto& c : cases) EXPECT_EQ(OVIMFileButton::sizeText(c.bytes), c.text) << c.bytes;
}

TEST_F(FileCellTest, TheStateTextComesFromTheSideTheDeliveryAndTheFileOnTheDevice) {
  const std::string lnk = R"({"n":"report.pdf","s":2048,"x":4})";
  const auto path = OVApplicationFileTool::filePathWithName("k1", "report", "pdf");
  ASSERT_TRUE(path);
  const struct {
    bool own;
    int state;
    bool onDevice;
    const char* key;
  } cases[] = {{true, 2, false, "Chat_File_Sent"},        {true, 3, true, "Chat_File_Unsent"},
               {false, 1, true, "Chat_File_Downloaded"}, {false, 2, false, "Chat_File_NotDownloaded"}};
  for (const auto& c : cases) {
    if (c.onDevice) std::ofstream(*path) << "%PDF";
    else std::filesystem::remove(*path);
    const auto cell = row<OVIMAdvisoryFileCell>(fileMessage(c.own, c.state, lnk));
    EXPECT_EQ(cell->fileButton()->identLabel->text(), OVLocalizedString(c.key)) << c.key;
    EXPECT_EQ(cell->fileButton()->nameLabel->text(), "report.pdf");
    EXPECT_EQ(cell->fileButton()->sizeLabel->text(), "2.0KB");
    EXPECT_EQ(cell->localFilePath(), path);
  }
}

TEST_F(FileCellTest, ATapOnAFileOnTheDeviceRaisesTheEventAndOtherwiseOnlyRevealsTheBar) {
  auto sink = std::make_shared<EventSink>();
  root->view()->addSubview(sink);
  const auto cell = row<OVIMAdvisoryFileCell>(fileMessage(false, 2, R"({"n":"a.txt","s":10,"x":9})"));
  sink->addSubview(cell);
  EXPECT_TRUE(cell->fileButton()->progressView->isHidden());
  cell->fileBtnClicked();
  EXPECT_TRUE(sink->events.empty());
  EXPECT_FALSE(cell->fileButton()->progressView->isHidden()) << "nothing downloads here";

  std::ofstream(*cell->localFilePath()) << "hello";
  cell->fileBtnClicked();
  ASSERT_EQ(sink->events, std::vector<std::string>{"NQRouterEventScanFile"});
  EXPECT_EQ(std::any_cast<std::string>(sink->last.at("filePath")), *cell->localFilePath());

  const auto bare = row<OVIMAdvisoryFileCell>(fileMessage(false, 2, "not json", ""));
  bare->fileBtnClicked();
  EXPECT_TRUE(bare->fileButton()->progressView->isHidden()) << "without a key nothing happens";
  EXPECT_EQ(bare->fileButton()->sizeLabel->text(), "0.0KB");
  EXPECT_EQ(bare->fileButton()->nameLabel->text(), "");
}

TEST_F(FileCellTest, TheFileButtonLaysItselfOutFromItsWidth) {
  const auto button = OVIMFileButton::create();
  button->setFrame({0, 0, 240, 120});
  auto model = std::make_shared<OVIMMessageModel>();
  model->message = std::make_shared<OVAdvisory>();
  model->message->lnk = R"({"n":"q.xlsx","s":5,"x":6})";
  button->setMessageModel(model);
  EXPECT_EQ(button->imageV->frame(), ui::Rect(15, 13, 68, 68));
  EXPECT_EQ(button->identLabel->frame(), ui::Rect(240 - 62, 81 - 15, 40, 12));
  EXPECT_DOUBLE_EQ(button->progressView->frame().midY(), 81 + (120 - 81) / 2.0);
  EXPECT_EQ(button->progressView->frame().size.width, 240 - 30);
}

TEST_F(FileCellTest, AShareCardShowsItsTextsAndTheFailurePictureWithoutOne) {
  auto sink = std::make_shared<EventSink>();
  root->view()->addSubview(sink);
  auto m = chatMessage("TEXT", false);
  auto frame = OVAdvisoryHelper::createMessageFrame("1", "Gold weekly", "", "900002", "900001",
                                                    R"({"summary":"Buyers return"})", false, false);
  m->setMessageFrame(frame);
  const auto cell = row<OVIMAdvisoryShareCell>(m);
  sink->addSubview(cell);
  const auto& card = cell->shareButton();
  EXPECT_TRUE(testsupport::isNamedImage(card->imageV()->image(), "icon_album_picture_fail_big"));
  EXPECT_EQ(card->nameLabel()->text(), "Gold weekly");
  EXPECT_EQ(card->descLabel()->text(), "Buyers return");
  EXPECT_EQ(card->fromLabel()->text(), ov_stringWithFormat(OVLocalizedString("Chat_Share_From"), {""}));
  cell->shareBtnClicked();
  EXPECT_EQ(sink->events, std::vector<std::string>{"NQRouterEventShareTapEvent"});
}

}  // namespace
