#include "CHAT/TOOL/OVAdvisoryHelper.h"

#include "CHAT/TOOL/OVApplicationFileTool.h"
#include "UIKit/Application/Screen.h"
#include "support/FixedTextMeasurer.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(OVAdvisoryHelper, DurationsAreWholeMinutesAndSecondsWithoutHours) {
  const struct {
    std::uint64_t seconds;
    const char* text;
  } cases[] = {{90, "01:30"}, {59, "00:59"}, {600, "10:00"}, {3725, "62:05"}, {0, "00:00"}};
  for (const auto& c : cases) EXPECT_EQ(OVAdvisoryHelper::timeDurationFormatter(c.seconds), c.text) << c.seconds;
}

TEST(OVAdvisoryHelper, FileCategoriesAndTheirIcons) {
  EXPECT_EQ(OVAdvisoryHelper::fileTypeDictionary().size(), 35u);
  EXPECT_EQ(OVAdvisoryHelper::fileType("pdf"), 4);
  EXPECT_EQ(OVAdvisoryHelper::fileType("PDF"), std::nullopt) << "no case folding";
  EXPECT_EQ(OVAdvisoryHelper::fileType("mkv"), 2);
  EXPECT_EQ(OVAdvisoryHelper::fileType("txt"), std::nullopt) << "plain text has an icon but no extension";
  const struct {
    int category;
    const char* icon;
  } icons[] = {{1, "yinpin"}, {4, "pdf"}, {6, "excerl"}, {8, "zhaopian"}, {9, "txt"}, {0, "iconfont-wenjian"},
               {10, "iconfont-wenjian"}};
  for (const auto& c : icons) EXPECT_EQ(OVAdvisoryHelper::allocationImageName(c.category), c.icon) << c.category;
}

TEST(OVAdvisoryHelper, NumericKindsBecomeTypeCodesAndOtherTextStays) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"1", "TEXT"}, {"2", "AUDIO"}, {"3", "IMAGE"}, {"4", "NQVideo"}, {"5", "NQFile"},
               {"7", "7"},    {"IMAGE", "IMAGE"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(OVAdvisoryHelper::cellTypeWithMessageType(c.in), c.out) << c.in;
  EXPECT_EQ(OVAdvisoryHelper::createSendMessage("QUOTE", "x", "", "1", "2", "", 0)->type, "");
  EXPECT_EQ(OVAdvisoryHelper::createSendMessage("NQPicText", "x", "", "1", "2", "", 0)->type, "7");
}

TEST(OVAdvisoryHelper, DeviceMadeRowsTakeTheirPlaceholdersAndStates) {
  ui::ScopedMainScreen screen{{{375, 812}, 3, {}}};
  ScopedFixedTextMeasurer measurer;
  const auto picture = OVAdvisoryHelper::createMessageFrame("3", "ignored", "p.png", "1", "2", "", true, false);
  EXPECT_EQ(picture->model()->message->type, "IMAGE");
  EXPECT_EQ(picture->model()->message->content, "[图片]");
  EXPECT_EQ(picture->model()->message->deliveryState, 1) << "an own row is sending";
  const auto received = OVAdvisoryHelper::createMessageFrame("1", "hi", "", "1", "2", "", false, true);
  EXPECT_EQ(received->model()->message->deliveryState, 2);
  EXPECT_TRUE(received->model()->isSender);
  EXPECT_EQ(OVAdvisoryHelper::createMessageFrame("5", "a.pdf", "", "1", "2", "", false, false)->model()->message->content,
            "a.pdf");
  EXPECT_EQ(OVAdvisoryHelper::createTimeMessageFrame("5", "a.pdf", "", "1", "2", "", false, false)->model()->message->content,
            "[文件]");
  EXPECT_EQ(OVAdvisoryHelper::createTimeMessageFrame("X", "a", "", "1", "2", "", false, false)->model()->message->content, "");
  const auto mine = OVAdvisoryHelper::createMessageMeReceiverFrame("AUDIO", "v", "v.amr", "1", "k");
  EXPECT_FALSE(mine->model()->isSender);
  EXPECT_EQ(mine->model()->message->fileKey, "k");
  EXPECT_EQ(OVAdvisoryHelper::currentMessageTime() % 1000, 0);
}

TEST(OVAdvisoryHelper, DeletingAMessageRemovesOnlyFilesInsideTheChatCaches) {
  testsupport::TemporaryDataRoot root;
  const auto inside = OVApplicationFileTool::createPathWithChildPath("Chat/MyPic");
  ASSERT_TRUE(inside);
  const fs::path mine = fs::path(*inside) / "a.png";
  const fs::path outside = fs::path(OVApplicationFileTool::cacheDirectory()) / "keep.png";
  for (const auto& p : {mine, outside}) std::ofstream(p) << "x";
  OVIMMessageModel model;
  model.mediaPath = (fs::path(*inside) / ".." / ".." / "keep.png").string();
  EXPECT_FALSE(OVAdvisoryHelper::deleteMessage(model)) << "a path leading out of the chat caches";
  EXPECT_TRUE(fs::exists(outside));
  model.mediaPath = mine.string();
  EXPECT_TRUE(OVAdvisoryHelper::deleteMessage(model));
  EXPECT_FALSE(fs::exists(mine));
  model.mediaPath = "https://cdn.example.com/a.png";
  EXPECT_FALSE(OVAdvisoryHelper::deleteMessage(model));
}
