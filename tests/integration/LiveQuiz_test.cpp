// The live quiz end to end against the simulated back end: the popup while minutes remain, the
// preview it opens, answering (submit only once every question has a choice, the exact answer
// list), the result with the server's count and cashback, the review with the right answers and
// explanations the server sends only after the submission, and the give-up alert.
#include "LiveRoomFixture.h"

#include "LIVE/API/OVLiveStreamingNetService.h"
#include "LIVE/VC/OVLiveStreamingAnswerResultViewController.h"
#include "LIVE/VC/OVLiveStreamingAnswerViewController.h"
#include "LIVE/VC/OVLiveStreamingViewController.h"
#include "LIVE/VW/OVLiveStreamingChatroomInputView.h"
#include "LIVE/VW/OVLiveStreamingTitleView.h"
#include "LIVE/VW/answer/OVLiveStreamingAnswerPopup.h"
#include "LIVE/VW/answer/OVLiveStreamingAnswerRows.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMMON/POPUP/OVPopup.h"
#include "UIKit/Lists/TableView.h"
#include "UTIL/LOCALIZED/NSBundle+Language.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using resttest::LiveRoomTest;
constexpr const char* kSubmit = "/live/submitAnswer";

class LiveQuiz : public LiveRoomTest {
 protected:
  // The quiz on top once its questions have answered.
  std::shared_ptr<OVLiveStreamingAnswerViewController> quizOnTop() {
    auto quiz = waitForTop<OVLiveStreamingAnswerViewController>();
    if (!quiz || !waitFor([&] { return !quiz->questions().empty(); })) return nullptr;
    window->layoutIfNeeded();
    return quiz;
  }
  static void choose(OVLiveStreamingAnswerViewController& quiz, int64_t question, int64_t option) {
    quiz.didSelectRowAtIndexPath(*quiz.tableView(), ui::IndexPath::forRow(option, question));
  }
  std::vector<ui::ViewControllerPtr> stack() const { return navigation->viewControllers(); }
};

TEST_F(LiveQuiz, MinutesStillToWatchShowThePopupWhoseButtonOpensThePreview) {
  watch(1199);
  auto room = openRoom();
  ASSERT_TRUE(room);
  room->inputView->answerB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  auto popups = testsupport::listedPopups<OVLiveStreamingAnswerPopup>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups.front()->time, "1") << "20 minutes less 19 whole minutes watched";
  EXPECT_EQ(popups.front()->cashback, "7.5");
  foundation::RunLoop::main().runFor(0.5);
  window->layoutIfNeeded();
  shot("live-quiz-popup");
  {
    // The art across the card's top ends above the text: no coin or gift lies on a word.
    const auto& popup = *popups.front();
    const auto& art = popup.backgroudImageView->image();
    ASSERT_TRUE(art);
    int lowest = -1;
    for (int y = 0; y < art->pixelHeight(); ++y)
      for (int x = 0; x < art->pixelWidth(); ++x) {
        const uint32_t p = art->pixel(x, y);
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        if (std::max({r, g, b}) - std::min({r, g, b}) > 80) lowest = y;
      }
    const ui::Rect frame = popup.backgroudImageView->convertRectTo(popup.backgroudImageView->bounds(), nullptr);
    const double artBottom = frame.minY() + (lowest + 1) * frame.height() / art->pixelHeight();
    EXPECT_LT(artBottom, popup.subtitleLabel->convertRectTo(popup.subtitleLabel->bounds(), nullptr).minY());
  }

  popups.front()->viewButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  auto preview = quizOnTop();
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->answerType, 1u);
  ASSERT_TRUE(preview->bandLabel);
  const std::string band = preview->bandLabel->attributedText()->string();
  EXPECT_NE(band.find(OVLocalizedString("Living_Answer") + " \uFFFC"), std::string::npos) << "ends in the chevron: " << band;
  EXPECT_EQ(band.find(">>"), std::string::npos) << band;
  EXPECT_NE(band.find(':'), std::string::npos) << "the opening time first: " << band;
  EXPECT_TRUE(preview->submitButton->isEnabled());
  EXPECT_EQ(preview->submitButton->currentTitle(), OVLocalizedString("Living_Answer_Keep_Watching"));
  for (const auto& q : preview->questions()) EXPECT_TRUE(q->answer.empty()) << "no right keys before answering";
  choose(*preview, 0, 0);
  EXPECT_TRUE(preview->questions()[0]->userAnswer.empty()) << "taps do nothing in the preview";
  shot("live-quiz-preview");
}

TEST_F(LiveQuiz, AnsweringSubmittingTheResultAndTheReview) {
  watch(1200);
  auto room = openRoom();
  ASSERT_TRUE(room);
  room->inputView->answerB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  auto quiz = quizOnTop();
  ASSERT_TRUE(quiz);
  ASSERT_EQ(quiz->answerType, 0u) << "the answer time has passed";
  ASSERT_EQ(quiz->questions().size(), 3u);
  for (const auto& q : quiz->questions()) {
    EXPECT_TRUE(q->answer.empty());
    EXPECT_TRUE(q->analyze.empty());
  }
  ASSERT_TRUE(quiz->bandLabel);
  // The coin, a space, then the sentence, opening the band with a capital.
  const std::pair<const char*, const char*> bands[] = {
      {"en", "Answer all questions correctly to earn $7.50 "}, {"de", "Beantworten Sie alle Fragen richtig"}, {"ja", "全問正解で$7.50"}};
  for (const auto& [language, opening] : bands) {
    BundleEx::setLanguage(std::string(language));
    const std::string band = quiz->bandText().string();
    EXPECT_EQ(band.rfind(std::string(ui::AttributedString::kAttachmentCharacter) + " " + opening, 0), 0u) << band;
  }
  BundleEx::setLanguage(std::nullopt);
  EXPECT_FALSE(quiz->submitButton->isEnabled());
  choose(*quiz, 0, 0);
  choose(*quiz, 0, 0);  // the chosen option again keeps it
  EXPECT_EQ(quiz->questions()[0]->userAnswer, "A");
  choose(*quiz, 1, 2);
  choose(*quiz, 1, 0);  // a new tap replaces the choice
  EXPECT_FALSE(quiz->submitButton->isEnabled()) << "one question has no choice yet";
  choose(*quiz, 2, 0);
  EXPECT_TRUE(quiz->submitButton->isEnabled());
  window->layoutIfNeeded();
  shot("live-quiz-answering");

  quiz->submitButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  auto result = waitForTop<OVLiveStreamingAnswerResultViewController>();
  ASSERT_TRUE(result);
  EXPECT_EQ(lastRequest(kSubmit).at("params").at("answerList"),
            R"([{"questionId":"701","chooseAnswer":"A"},{"questionId":"702","chooseAnswer":"A"},{"questionId":"703","chooseAnswer":"A"}])");
  EXPECT_EQ(stack(), (std::vector<ui::ViewControllerPtr>{first, room, result})) << "the quiz left the stack";
  EXPECT_EQ(result->trueCount, 2);
  EXPECT_EQ(result->cashback, 0) << "the cashback is for every answer right";
  EXPECT_NE(result->resultLabel->attributedText()->string().find("$0.00 " + OVLocalizedString("Bonus_CashBack")),
            std::string::npos);
  shot("live-quiz-result");

  result->viewAllButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  auto review = quizOnTop();
  ASSERT_TRUE(review);
  EXPECT_EQ(review->answerType, 2u);
  EXPECT_EQ(stack(), (std::vector<ui::ViewControllerPtr>{first, room, review})) << "the result left the stack";
  const auto questions = review->questions();
  EXPECT_EQ(questions[1]->answer, "B");
  EXPECT_EQ(questions[1]->userAnswer, "A");
  EXPECT_FALSE(questions[0]->analyze.empty());
  auto& table = *review->tableView();
  EXPECT_TRUE(std::dynamic_pointer_cast<OVLiveStreamingAnswerAnalysisSectionFooter>(review->viewForFooterInSection(table, 0)));
  EXPECT_EQ(review->heightForFooterInSection(table, 1), 12) << "no explanation: only the gap";
  EXPECT_EQ(review->bandLabel, nullptr) << "no band in the review";
  shot("live-quiz-review");

  navigation->popViewController(false);
  ASSERT_TRUE(topIs(room));
  ASSERT_TRUE(waitFor([&] { return room->progressModel() && !room->progressModel()->answerRewardCashback.empty(); }));
  room->answer();
  auto again = quizOnTop();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->answerType, 2u) << "an answered quiz opens the review";
}

TEST_F(LiveQuiz, BackWhileAnsweringAsksBeforeGivingUp) {
  watch(1500);
  auto room = openRoom();
  ASSERT_TRUE(room);
  room->answer();
  auto quiz = quizOnTop();
  ASSERT_TRUE(quiz);
  EXPECT_FALSE(quiz->navigationShouldPopOnBackButton());
  auto alerts = testsupport::listedPopups<OVPopup>();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts.front()->content(), OVLocalizedString("Living_Answer_Give_Up"));
  alerts.front()->actions().front()->press();  // "Btn_Giveup"
  EXPECT_TRUE(topIs(room));
}

TEST_F(LiveQuiz, TheBackEndNeedsASessionAndTakesOneSubmission) {
  watch(1200);
  auto list = boost::json::array{boost::json::object{{"questionId", "701"}, {"chooseAnswer", "A"}}};
  auto first = answer([&](OVCompletionClosure done) { OVLiveStreamingNetService::submitAnswerWithAnswerList(list, "7", done); });
  EXPECT_EQ(first.responseCode, 200);
  auto second = answer([&](OVCompletionClosure done) { OVLiveStreamingNetService::submitAnswerWithAnswerList(list, "7", done); });
  EXPECT_NE(second.responseCode, 200) << "one submission per viewer";
}

}  // namespace
