// The quiz rows: the mark of every option by mode and pick, drawn from scratch on a reused row,
// and the header's height from its wrapped title.
#include "LIVE/VW/answer/OVLiveStreamingAnswerRows.h"

#include "CATEGORY/NSString+TextSize.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Lists/ReusableView.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

OVLiveStreamingAnswerModel question(std::string pick) {
  OVLiveStreamingAnswerModel q;
  q.sort = 2;
  q.questionName = "A stronger dollar usually means gold priced in dollars...";
  q.answer = "B";
  q.userAnswer = std::move(pick);
  for (const char* key : {"A", "B", "C"}) {
    auto o = std::make_shared<OVLiveStreamingAnswerOptionModel>();
    o->option = key;
    o->content = std::string("Option ") + key;
    q.options.push_back(o);
  }
  return q;
}

TEST(OVLiveStreamingAnswerRows, EveryModeAndPickMarksItsOptions) {
  const OVLiveStreamingAnswerMark none{}, picked{"F3F7FF", "icon_answer_selected"}, right{"F3F7FF", "icon_answer_complete"},
      wrong{"FFE8E8", "icon_answer_error"};
  struct Case {
    std::uint64_t mode;
    const char* pick;
    OVLiveStreamingAnswerMark a, b, c;  // the marks of options A, B (the right one) and C
  } cases[] = {
      {0, "", none, none, none},   {0, "B", none, picked, none},  {0, "C", none, none, picked},
      {1, "", none, none, none},   {1, "B", none, none, none},    {1, "C", none, none, none},
      {2, "", none, right, none},  {2, "B", none, right, none},   {2, "C", none, right, wrong},
      {7, "A", wrong, right, none},  // any other mode reads as the result
      {0, "b", none, none, none},    // keys compare as exact text
  };
  auto cell = ui::ReusableView::create<OVLiveStreamingAnswerCell>(ui::TableViewCellStyle::Default,
                                                                 OVLiveStreamingAnswerCell::cellID());
  for (const auto& c : cases) {
    const auto q = question(c.pick);
    const OVLiveStreamingAnswerMark expected[] = {c.a, c.b, c.c};
    for (size_t i = 0; i < 3; ++i) {
      const auto& option = *q.options[i];
      EXPECT_EQ(OVLiveStreamingAnswerMarkFor(q, option, c.mode), expected[i])
          << "mode " << c.mode << ", pick '" << c.pick << "', option " << option.option;
      // The same reused row draws each case from scratch.
      cell->handle(q, option, c.mode);
      EXPECT_EQ(cell->optionLabel->isHidden(), !expected[i].picture.empty()) << "mode " << c.mode << " " << option.option;
      EXPECT_EQ(cell->statusImageView->isHidden(), expected[i].picture.empty()) << "mode " << c.mode << " " << option.option;
      EXPECT_EQ(cell->optionLabel->text(), option.option);
      EXPECT_EQ(cell->titleLabel->text(), option.content);
    }
  }
}

TEST(OVLiveStreamingAnswerRows, TheHeaderGrowsWithItsWrappedTitle) {
  const double s = ui::Screen::mainScreen().shorterSide();
  const auto q = question("");
  const double title = boundingRectWithfont("2. " + q.questionName, ui::Font::systemFont(17, ui::FontWeight::Semibold),
                                            {s - 54, std::numeric_limits<double>::max()})
                           .height;
  EXPECT_DOUBLE_EQ(OVLiveStreamingAnswerSectionHeader::viewHeightWithModel(q),
                   27 + title + 1 + 16 + OVApplicationThemeManager::sharedManager().separatorHeight);
  auto shortQ = question("");
  shortQ.questionName = "Gold?";
  EXPECT_LT(OVLiveStreamingAnswerSectionHeader::viewHeightWithModel(shortQ), OVLiveStreamingAnswerSectionHeader::viewHeightWithModel(q));
  EXPECT_EQ(OVLiveStreamingAnswerSectionFooter::viewHeight(), 12);
}

}  // namespace
