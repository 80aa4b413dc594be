#include "CHAT/ML/IM/OVAdvisoryFrame.h"

#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "support/FixedTextMeasurer.h"
#include "CHAT/TOOL/OVApplicationFaceManager.h"
#include "UIKit/Application/Screen.h"
#include "support/GeometryPrinters.h"
#include "support/ManualClock.h"
#include "support/ScopedDefaultTimeZone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// 14:05 UTC on 15 March 2026, in milliseconds.
constexpr double kMarch15At1405 = 1773583500000.0;

class AdvisoryFrameTest : public ::testing::Test {
 protected:
  // One message laid out on the 375-point screen.
  static std::shared_ptr<OVAdvisoryFrame> layout(const std::string& type, bool own, const std::string& content = "",
                                                 ui::Size picture = {}) {
    auto model = std::make_shared<OVIMMessageModel>();
    model->isSender = own;
    model->imageWidth = picture.width;
    model->imageHeight = picture.height;
    model->message = std::make_shared<OVAdvisory>();
    model->message->type = type;
    model->message->content = content;
    model->message->date = static_cast<std::int64_t>(kMarch15At1405 / 1000);
    auto frame = std::make_shared<OVAdvisoryFrame>();
    frame->setModel(model);
    return frame;
  }

  ui::ScopedMainScreen screen_{{{375, 812}, 3, {}}};
  ScopedFixedTextMeasurer measurer_;
  testsupport::ScopedDefaultTimeZone zone_{"UTC"};
  // A later day of the messages' year, which their times then leave out.
  testsupport::ScopedManualClock clock_{kMarch15At1405 / 1000 + 90 * 86400};
};

TEST_F(AdvisoryFrameTest, PicturesKeepTheirShapeWithinTwoHundredPointsAndAreNeverEnlarged) {
  const struct {
    ui::Size stored, shown;
  } cases[] = {{{400, 100}, {200, 50}}, {{100, 400}, {50, 200}}, {{300, 600}, {100, 200}},
               {{150, 150}, {150, 150}}, {{0, 0}, {0, 0}},       {{640, 0}, {0, 0}},
               // sizes from the wire that are no lengths: no display size, never a NaN row
               {{INFINITY, INFINITY}, {0, 0}}, {{NAN, 100}, {0, 0}}, {{-5, 100}, {0, 0}},
               {{1e300, 1e300}, {200, 200}}};
  for (const auto& c : cases) {
    EXPECT_EQ(OVAdvisoryFrame::handleImage(c.stored), c.shown) << c.stored.width << "x" << c.stored.height;
    const auto own = layout("IMAGE", true, "", c.stored);
    EXPECT_EQ(own->picViewF(), own->bubbleViewF());
    // Without a size it can read, the row still shows the picture, in a wide 16:9 box.
    const ui::Size box = c.shown.width > 0 ? c.shown : ui::Size{200, 112.5};
    EXPECT_EQ(own->picViewF().size, box) << c.stored.width << "x" << c.stored.height;
    EXPECT_EQ(own->picViewF().maxX(), 375 - 12 - 32 - 8) << "ends beside the own avatar";
  }
}

TEST_F(AdvisoryFrameTest, BubblesOfEachKindOnBothSides) {
  const auto ownVoice = layout("AUDIO", true), otherVoice = layout("AUDIO", false);
  EXPECT_EQ(ownVoice->bubbleViewF(), ui::Rect(375 - 52 - 158, 15, 158, 42));
  EXPECT_EQ(otherVoice->bubbleViewF(), ui::Rect(52, 15, 178, 42));
  EXPECT_EQ(otherVoice->voiceIconF, ui::Rect(67, 23, 26, 26));
  EXPECT_EQ(otherVoice->gifViewF(), ui::Rect(105, 28, 38, 16));
  EXPECT_EQ(otherVoice->durationLabelF, ui::Rect(158, 28, 33, 16));
  EXPECT_EQ(otherVoice->redViewF, ui::Rect(52 + 178 + 6, 15 + 21 - 4, 8, 8));
  EXPECT_EQ(ownVoice->voiceIconF.origin.x, ownVoice->bubbleViewF().origin.x + 12);
  EXPECT_EQ(ownVoice->redViewF, ui::Rect()) << "no unplayed mark on the own side";

  const auto quote = layout("QUOTE", false, "ok");
  EXPECT_EQ(quote->bubbleViewF(), ui::Rect(52, 15, 138, 20 + 20 + 50)) << "a one-word reply still fits the block";
  EXPECT_EQ(quote->chatLabelF(), ui::Rect(62, 75, 118, 20));

  const auto text = layout("TEXT", false, "hi");
  EXPECT_EQ(text->bubbleViewF(), ui::Rect(52, 15, 16 + 20, 40));
  EXPECT_EQ(text->chatLabelF(), ui::Rect(62, 25, 16, 20));
  EXPECT_EQ(text->headImageViewF(), ui::Rect(12, 10, 32, 32));
  EXPECT_EQ(layout("TEXT", true, "hi")->headImageViewF(), ui::Rect(375 - 44, 10, 32, 32));
}

TEST_F(AdvisoryFrameTest, ALongTextWrapsAtTheWidestTextAndTheRowGrows) {
  const auto frame = layout("TEXT", false, std::string(60, 'a'));  // 480 points of text
  EXPECT_EQ(frame->chatLabelF().size, ui::Size(375 - 132, 40));
  EXPECT_EQ(frame->cellHight, frame->timeLabelF.maxY() + 10);
}

// The fixed measurer, noting the longest text it was given.
class RecordingTextMeasurer : public FixedTextMeasurer {
 public:
  ui::Size measureAttributed(const ui::AttributedString& text, double maxWidth) const override {
    longest = std::max(longest, text.length());
    return FixedTextMeasurer::measureAttributed(text, maxWidth);
  }
  mutable std::size_t longest = 0;
};

TEST_F(AdvisoryFrameTest, AnyTextIsMeasuredByTheHeadTheRowShows) {
  auto recording = std::make_shared<RecordingTextMeasurer>();
  OVAdvisoryFrame::setTextMeasurer(recording);
  for (const char* type : {"TEXT", "QUOTE"}) {
    const auto megabyte = layout(type, false, std::string(1000000, 'x'));
    const auto longer = layout(type, false, std::string(600, 'x'));
    EXPECT_LT(recording->longest, 600u) << type << ": only the head is measured";
    EXPECT_EQ(megabyte->chatLabelF(), longer->chatLabelF()) << type;
    EXPECT_EQ(megabyte->cellHight, longer->cellHight) << type;
  }
}

// The fixed measurer, counting what it is asked.
class CountingTextMeasurer : public FixedTextMeasurer {
 public:
  ui::Size measureAttributed(const ui::AttributedString& text, double maxWidth) const override {
    ++asked;
    return FixedTextMeasurer::measureAttributed(text, maxWidth);
  }
  ui::Size measurePlain(std::string_view text, double maxWidth, const ui::Font& font) const override {
    ++asked;
    return FixedTextMeasurer::measurePlain(text, maxWidth, font);
  }
  mutable int asked = 0;
};

// A text measured once is not asked again at the same width, and gives the same layout; another
// text, another width or another measurer is measured afresh.
TEST_F(AdvisoryFrameTest, ATextMeasuredBeforeLaysOutAgainWithoutAskingAndTheSame) {
  struct Case {
    const char* type;
    std::string content;
  } cases[] = {{"TEXT", "hello there"}, {"QUOTE", "a reply"}, {"TEXT", std::string(600, 'w')}, {"Date", "3/15/2026"}};
  auto frames = [](const std::shared_ptr<OVAdvisoryFrame>& f) {
    return std::vector<ui::Rect>{f->bubbleViewF(), f->chatLabelF(), f->timeLabelF, f->headImageViewF()};
  };
  for (const auto& c : cases) {
    auto counting = std::make_shared<CountingTextMeasurer>();
    OVAdvisoryFrame::setTextMeasurer(counting);
    const auto first = layout(c.type, false, c.content);
    ASSERT_GT(counting->asked, 0) << c.type;
    const int asked = counting->asked;
    const auto again = layout(c.type, false, c.content);
    EXPECT_EQ(counting->asked, asked) << c.type << ": nothing asked again";
    EXPECT_EQ(frames(again), frames(first)) << c.type;
    EXPECT_EQ(again->cellHight, first->cellHight) << c.type;

    layout(c.type, false, "!" + c.content);
    EXPECT_GT(counting->asked, asked) << c.type << ": another text";
    {
      ui::ScopedMainScreen narrow{{{320, 640}, 2, {}}};
      const int before = counting->asked;
      const auto narrowed = layout(c.type, false, c.content);
      EXPECT_GT(counting->asked, before) << c.type << ": another width";
      OVAdvisoryFrame::setTextMeasurer(std::make_shared<FixedTextMeasurer>());
      EXPECT_EQ(frames(layout(c.type, false, c.content)), frames(narrowed)) << c.type;
    }
    auto fresh = std::make_shared<CountingTextMeasurer>();
    OVAdvisoryFrame::setTextMeasurer(fresh);
    EXPECT_EQ(frames(layout(c.type, false, c.content)), frames(first)) << c.type;
    EXPECT_GT(fresh->asked, 0) << c.type << ": a new measurer is asked afresh";
  }
}

TEST_F(AdvisoryFrameTest, ACustomExpressionCountsAsAOneLineImage) {
  ASSERT_FALSE(OVApplicationFaceManager::customEmotion().empty());
  const auto& code = OVApplicationFaceManager::customEmotion().front().face_id;
  const double line = ui::Font::systemFont(16).lineHeight();
  const auto frame = layout("TEXT", false, "a" + code);
  EXPECT_DOUBLE_EQ(frame->chatLabelF().size.width, 3 * FixedTextMeasurer::kByte + (line - 3))
      << "the letter, two spaces and the image, not the code's characters";
}

TEST_F(AdvisoryFrameTest, RowHeightsAndTimeLabels) {
  const auto shortText = layout("TEXT", false, "a");
  EXPECT_EQ(shortText->cellHight, 15 + 40 + 5 + 20 + 10) << "bubble, gap, time label, margin";
  const auto tiny = layout("TEXT", false, "");
  EXPECT_GE(tiny->cellHight, 52) << "never lower than the avatar and its margin";

  const auto own = layout("TEXT", true, "hello");
  const auto other = layout("TEXT", false, "hello");
  const double timeWidth = FixedTextMeasurer::kByte * std::string("3/15, 2:05\u00a0PM").size();
  EXPECT_EQ(own->timeLabelF, ui::Rect(own->bubbleViewF().maxX() - timeWidth, own->bubbleViewF().maxY() + 5, timeWidth, 20));
  EXPECT_EQ(other->timeLabelF.origin.x, other->bubbleViewF().origin.x);
  EXPECT_EQ(own->activityF(), ui::Rect(own->bubbleViewF().origin.x - 40, (15 + 40) / 2.0 - 5, 40, 40));
  EXPECT_EQ(own->retryButtonF(), own->activityF());
  EXPECT_EQ(other->activityF(), ui::Rect());
}

TEST_F(AdvisoryFrameTest, SystemLinesAreTheirTextHeightPlusTen) {
  for (const char* type : {"Date", "GROUP_CREATED", "GROUP_MEMBER_INVITED"}) {
    for (const bool own : {false, true}) {
      auto model = std::make_shared<OVIMMessageModel>();
      model->isSender = own;
      model->message = std::make_shared<OVAdvisory>();
      model->message->type = type;
      model->message->content = "03-15";
      model->message->extensionAttr.text = "Boss created the group";
      OVAdvisoryFrame frame;
      frame.setModel(model);
      EXPECT_EQ(frame.bubbleViewF(), ui::Rect(0, 0, 0, 20)) << type;
      EXPECT_EQ(frame.cellHight, 30) << type;
    }
  }
}

TEST_F(AdvisoryFrameTest, AnUnknownTypeHasNoBubbleAndStillAHeight) {
  const auto frame = layout("NQFile", true, "report.pdf");
  EXPECT_EQ(frame->bubbleViewF(), ui::Rect());
  EXPECT_EQ(frame->chatLabelF(), ui::Rect());
  EXPECT_EQ(frame->picViewF(), ui::Rect());
  EXPECT_EQ(frame->cellHight, 32 + 10 + 10) << "the avatar sets the height";
  OVAdvisoryFrame empty;
  empty.setModel(nullptr);
  EXPECT_EQ(empty.cellHight, 0);
}

// The estimate a long chat is placed by is the true height of a one-line message of each kind.
TEST_F(AdvisoryFrameTest, AnEstimateIsTheHeightOfAOneLineMessageOfItsKind) {
  const struct {
    const char* type;
    ui::Size picture;
  } cases[] = {{"TEXT", {}},           {"QUOTE", {}},         {"IMAGE", {400, 100}}, {"IMAGE", {100, 400}},
               {"IMAGE", {}},          {"VIDEO", {}},         {"VIDEO", {90, 160}},  {"AUDIO", {}},
               {"Date", {}},           {"NQFile", {}}};
  for (const auto& c : cases) {
    const double estimate = OVAdvisoryFrame::estimatedCellHight(c.type, c.picture);
    EXPECT_EQ(estimate, layout(c.type, false, "03-15", c.picture)->cellHight) << c.type << " " << c.picture.height;
    EXPECT_EQ(estimate, layout(c.type, true, "03-15", c.picture)->cellHight) << c.type << " " << c.picture.height;
  }
}

TEST_F(AdvisoryFrameTest, TheTimeReadsMonthDayAnd12HourClockBeforeTheMarker) {
  OVAdvisory m;
  const struct {
    double ms;
    const char* text;
  } cases[] = {{kMarch15At1405, "3/15, 2:05\u00a0PM"}, {1773533220000.0, "3/15, 12:07\u00a0AM"}, {1773600300000.0, "3/15, 6:45\u00a0PM"}};
  for (const auto& c : cases) {
    m.date = static_cast<std::int64_t>(c.ms / 1000);
    EXPECT_EQ(m.dateString(), c.text);
  }
  // A send time from the wire that is no time in range: no date, not 1/1/1970.
  for (const double unread : {0.0, -5.0, double(NAN), double(INFINITY), 1e300}) {
    OVIMMessageDataModel row;
    row.sendTime = unread;
    EXPECT_EQ(row.message()->dateString(), "--") << unread;
    EXPECT_EQ(OVIMViewController::dateString(row), "--") << unread;
  }
}

TEST(OVIMMessageDataModelLayout, TheLocalStateAndAnEditReachTheLayout) {
  ui::ScopedMainScreen screen{{{375, 812}, 3, {}}};
  ScopedFixedTextMeasurer measurer;
  OVIMMessageDataModel m;
  m.content = "hi";
  m.u_deliveryState = 3;
  EXPECT_EQ(m.message()->deliveryState, 3);
  const auto first = m.messageFrame();
  EXPECT_EQ(first->chatLabelF().size.width, 16);
  m.content = "hello there";
  EXPECT_EQ(m.messageFrame()->chatLabelF().size.width, 16) << "kept until the owner discards it";
  m.setMessageFrame(nullptr);
  EXPECT_EQ(m.messageFrame()->chatLabelF().size.width, 88) << "an edit is measured again";
}

TEST(OVIMMessageDataModelLayout, TheEstimateIsTheKindsUntilLaidOutAndThenTheRowsOwnHeight) {
  ui::ScopedMainScreen screen{{{375, 812}, 3, {}}};
  ScopedFixedTextMeasurer measurer;
  OVIMMessageDataModel m;
  m.content = std::string(200, 'w');  // several lines
  m.setFileType("TEXT");
  EXPECT_EQ(m.estimatedCellHight(), OVAdvisoryFrame::estimatedCellHight("TEXT", {}));
  const double laidOut = m.messageFrame()->cellHight;
  EXPECT_GT(laidOut, OVAdvisoryFrame::estimatedCellHight("TEXT", {}));
  EXPECT_EQ(m.estimatedCellHight(), laidOut);
  m.quoteMessage = "{}";
  m.setMessageFrame(nullptr);
  EXPECT_EQ(m.estimatedCellHight(), OVAdvisoryFrame::estimatedCellHight("QUOTE", {})) << "a quote's own kind";
}

}  // namespace
