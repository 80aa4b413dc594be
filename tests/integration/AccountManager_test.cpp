// The account manager against the simulated broker: the manager screen's card with and without a
// photo, its contact row, ratings and chat icon, the reload after a success; the evaluation
// (defaults, a loaded one changed, photos in grid order, a failed upload, a refused update), the
// feedback with a change of manager confirmed by the code sent to the user's phone; and the
// customer-service list in both modes, reachable from the route.
#include "ScreenFlowFixture.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "COMMON/CODE/OVApplicationCommonCodeController.h"
#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "MessageUI/MailComposeViewController.h"
#include "Photos/HeadlessPhotoPicker.h"
#include "Services/KitJournal.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/AGENT/API/OVCustomerManagerNetService.h"
#include "USER/AGENT/ML/OVCustomerManagerInfoModel.h"
#include "USER/AGENT/OVCustomerManagerNotifications.h"
#include "USER/AGENT/VC/OVCustomerManagerEvaluationViewController.h"
#include "USER/AGENT/VC/OVCustomerManagerViewController.h"
#include "USER/AGENT/VW/OVCustomerManagerChatView.h"
#include "USER/AGENT/VW/OVCustomerManagerEvaluationView.h"
#include "USER/AGENT/VW/OVCustomerManagerImageView.h"
#include "USER/AGENT/VW/OVCustomerManagerRatingView.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "RUNINFO/OVSupportModel.h"
#include "USER/SERVICE/VC/OVSupportListViewController.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

namespace {

using resttest::ScreenFlowTest;

constexpr const char* kAgentInfo = "/crm/agent/info";
constexpr const char* kUpdate = "/crm/agent/evaluation/update";
constexpr const char* kFeedback = "/crm/agent/feedback";

class AccountManager : public ScreenFlowTest {
 protected:
  void SetUp() override {
    ScreenFlowTest::SetUp();
    photos::HeadlessPhotoPicker::reset();
    logIn();
    ASSERT_TRUE(waitFor([] { return OVCustomerManager::sharedManager().user() != nullptr; }));
  }
  void TearDown() override {
    closeScreens();
    photos::HeadlessPhotoPicker::reset();
    OVCustomerManager::sharedManager().logout();
    foundation::RunLoop::main().runPending();
    ScreenFlowTest::TearDown();
  }
  static std::shared_ptr<OVCustomerManagerInfoModel> record() {
    const OVResponse r = answer([](OVCompletionClosure done) {
      OVCustomerManagerNetService::getAgentInfoModelClass(OVModelClass::of<OVCustomerManagerInfoModel>(), done);
    });
    return r.model<OVCustomerManagerInfoModel>();
  }
  std::shared_ptr<OVCustomerManagerViewController> openManager(std::shared_ptr<OVCustomerManagerInfoModel> info) {
    auto screen = std::make_shared<OVCustomerManagerViewController>();
    screen->setUserAgentInfo(std::move(info));
    return push(screen);
  }
  std::shared_ptr<OVCustomerManagerEvaluationViewController> openEvaluation(OVCustomerManagerViewController& manager,
                                                                           bool feedback) {
    (feedback ? manager.feedbackButton : manager.evulationButton)->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    auto screen = waitForTop<OVCustomerManagerEvaluationViewController>();
    if (screen && !feedback) waitFor([&] { return !control().requests("/crm/agent/evaluation").empty(); });
    foundation::RunLoop::main().runUntil([] { return false; }, 0.2);
    return screen;
  }
  static void write(OVCustomerManagerEvaluationViewController& screen, const std::string& text) {
    screen.evaluationView->textView->beginEditing();
    screen.evaluationView->textView->insertText(text);
  }
  static std::string param(const boost::json::object& request, const char* key) {
    const auto* params = request.at("params").as_object().if_contains(key);
    return params && params->is_string() ? std::string(params->as_string()) : params ? boost::json::serialize(*params) : "<none>";
  }
  bool backOnManager() {
    return waitFor([&] {
      return std::dynamic_pointer_cast<OVCustomerManagerViewController>(navigation->topViewController()) &&
             !navigation->isTransitioning();
    });
  }
};

TEST_F(AccountManager, TheCardFollowsThePhotoAndTheRecordsContactsRatingsAndChatIds) {
  auto withPhoto = record();
  ASSERT_TRUE(withPhoto);
  ASSERT_FALSE(withPhoto->profilePhoto.empty()) << "the demo user's manager has a photo";
  const double bar = QDLDeviceInfo::safeAreaTopAdapter(64);
  auto noPhoto = std::make_shared<OVCustomerManagerInfoModel>(*withPhoto);
  noPhoto->profilePhoto.clear();
  noPhoto->agentUserId = 0;
  noPhoto->responseTimelyRating = "4.5";
  noPhoto->attitudeRating = "3";
  noPhoto->setContactInfo(boost::json::array{boost::json::object{{"contactType", "EMAIL"}, {"info", "a@x"}},
                                             boost::json::object{{"contactType", "PHONE"}, {"info", "81-1"}}});
  const struct {
    std::shared_ptr<OVCustomerManagerInfoModel> info;
    double cardTop, cardHeight, nameTop;
    bool avatar, chatIcon;
    const char* contact;
  } cases[] = {{withPhoto, bar + 26, 200, 30, true, true, "Service_Type_PHONE"},
               {noPhoto, bar + 8, 185, 15, false, false, "Service_Type_EMAIL"}};
  OVSetLocalizedStringsStandIn({{"_", "_"}});
  for (const auto& c : cases) {
    auto screen = openManager(c.info);
    EXPECT_EQ(screen->cardView->frame().minY(), c.cardTop);
    EXPECT_EQ(screen->cardView->frame().height(), c.cardHeight);
    EXPECT_EQ(screen->agentNameLabel->frame().minY(), c.nameTop);
    EXPECT_EQ(screen->avatarView != nullptr, c.avatar);
    EXPECT_EQ(!screen->imButton->isHidden(), c.chatIcon);
    EXPECT_EQ(screen->chatView->nameLabel->text(), c.contact) << "the first contact, in the server's order";
    navigation->popToRootViewController(false);
    foundation::RunLoop::main().runPending();
  }
  OVSetLocalizedStringsStandIn({});

  auto screen = openManager(noPhoto);
  shot("manager-no-photo");
  auto& stars = *screen->ratingView;
  EXPECT_EQ(stars.speedScoreLabel->text(), "4.5");
  EXPECT_EQ(stars.attitudeScoreLabel->text(), "3");
  // 0.9 and 0.6 of the row: four and a half stars, three stars (the 144-point row's star edges).
  ASSERT_EQ(stars.speedRateView->bounds().width(), 144);
  EXPECT_EQ(stars.speedRateView->filledWidth(), 136);
  EXPECT_EQ(stars.attitudeRateView->filledWidth(), 96);
  EXPECT_EQ(screen->chatView->descLabel->text(), "a@x");

  auto empty = std::make_shared<OVCustomerManagerInfoModel>(*noPhoto);
  empty->setContactInfo(boost::json::array{});
  empty->u_contactInfo.reset();
  auto bare = openManager(empty);
  EXPECT_FALSE(bare->chatView->serviceModel());
  bare->chatView->chatButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(navigation->topViewController(), bare) << "an empty row's button does nothing";
}

// The conversation is with the manager's own chat user, named as on her card.
TEST_F(AccountManager, TheChatIconOpensThePrivateConversationWithTheManager) {
  auto info = record();
  ASSERT_TRUE(info);
  auto screen = openManager(info);
  ASSERT_FALSE(screen->imButton->isHidden());
  screen->imButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  auto chat = waitForTop<OVIMViewController>();
  ASSERT_TRUE(chat);
  const auto sent = lastRequest("/chat/getChat");
  EXPECT_EQ(param(sent, "imUserIdFrom"), OVCustomerManager::sharedManager().imUserId());
  EXPECT_EQ(param(sent, "imUserIdTo"), std::to_string(info->agentImUserId));
  EXPECT_EQ(param(sent, "userIdTo"), std::to_string(info->agentUserId));
  EXPECT_NE(param(sent, "userIdTo"), "10002") << "not through the trader's account";
  ASSERT_TRUE(chat->chatListModel);
  EXPECT_EQ(chat->chatListModel->userIdTo, info->agentUserId);
  EXPECT_EQ(chat->chatListModel->name, info->name);
}

TEST_F(AccountManager, TheRecordReloadsOnTheNotificationOnlyOnceTheScreenIsLoaded) {
  auto unloaded = std::make_shared<OVCustomerManagerViewController>();
  unloaded->setUserAgentInfo(record());
  control().clearRequests();
  foundation::NotificationCenter::defaultCenter().post(kUserAgentInfoChangedNotification);
  foundation::RunLoop::main().runUntil([] { return false; }, 0.3);
  EXPECT_TRUE(control().requests(kAgentInfo).empty()) << "a screen never shown asks nothing";

  auto screen = openManager(record());
  ASSERT_EQ(answer([](OVCompletionClosure done) {
              OVCustomerManagerNetService::updateAgentEvaluationWithAgentId("A-7001", "2.5", "meh", "", "1.5", done);
            }).responseCode,
            200);
  foundation::NotificationCenter::defaultCenter().post(kUserAgentInfoChangedNotification);
  // The user's rating is averaged into the 24 earlier clients' (5.0 and 4.5).
  EXPECT_TRUE(waitFor([&] { return screen->ratingView->attitudeScoreLabel->text() == "4.9"; }));
  EXPECT_EQ(screen->ratingView->speedScoreLabel->text(), "4.4");
  EXPECT_EQ(navigation->topViewController(), screen);
}

TEST_F(AccountManager, AnUntouchedEvaluationSendsFiveStarsAndReturnsToTheManagerWithTheNewRatings) {
  auto manager = openManager(record());
  auto screen = openEvaluation(*manager, false);
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->exchangeView) << "evaluation mode never offers another manager";

  screen->submitButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(messageHudText(*screen->view()), OVLocalizedString("User_Agent_Evaluation_Placeholder"));
  EXPECT_TRUE(control().requests(kUpdate).empty()) << "no text, nothing sent";

  write(*screen, "   ");
  screen->submitButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(backOnManager()) << "spaces are a text; success returns to the manager";
  const auto sent = lastRequest(kUpdate);
  EXPECT_EQ(param(sent, "attitudeRating"), "5.0");
  EXPECT_EQ(param(sent, "responseTimelyRating"), "5.0");
  EXPECT_EQ(param(sent, "agentId"), "A-7001");
  EXPECT_EQ(param(sent, "image"), "<none>");
  EXPECT_TRUE(waitFor([&] { return manager->ratingView->attitudeScoreLabel->text() == "5.0" && !control().requests(kAgentInfo).empty(); }));
}

TEST_F(AccountManager, ALoadedEvaluationIsChangedAndItsPhotosGoBackInGridOrderWithTheNewOne) {
  ASSERT_EQ(answer([](OVCompletionClosure done) {
              OVCustomerManagerNetService::updateAgentEvaluationWithAgentId(
                  "A-7001", "4", "Good", "http://files/a.png,http://files/b.png", "3.5", done);
            }).responseCode,
            200);
  auto manager = openManager(record());
  auto screen = openEvaluation(*manager, false);
  ASSERT_TRUE(screen);
  auto& stars = *screen->ratingView;
  EXPECT_EQ(stars.attitudeScoreLabel->text(), "4");
  EXPECT_EQ(stars.speedScoreLabel->text(), "3.5");
  EXPECT_EQ(screen->evaluationView->textView->text(), "Good");
  ASSERT_EQ(screen->imageView->images().size(), 2u);

  stars.attitudeRateView->setScore(0.3f, false);
  EXPECT_EQ(stars.attitudeScoreLabel->text(), "2.0") << "a touched row writes its own label";
  EXPECT_EQ(stars.speedScoreLabel->text(), "3.5");
  auto images = screen->imageView->images();
  images.emplace_back(testsupport::solidImage(16, 16, 0xFF22C55E));
  screen->imageView->setImages(images);

  screen->submitButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(backOnManager());
  EXPECT_EQ(control().requests("/common/upload").size(), 1u) << "only the new photo is uploaded";
  const auto sent = lastRequest(kUpdate);
  const std::string image = param(sent, "image");
  EXPECT_EQ(image.rfind("http://files/a.png,http://files/b.png,", 0), 0u) << image;
  EXPECT_EQ(std::count(image.begin(), image.end(), ','), 2);
  EXPECT_EQ(param(sent, "attitudeRating"), "2.0");
  EXPECT_EQ(param(sent, "responseTimelyRating"), "3.5");
}

TEST_F(AccountManager, AFailedUploadOrARefusalKeepsTheFormAndSaysWhy) {
  auto manager = openManager(record());
  auto screen = openEvaluation(*manager, false);
  ASSERT_TRUE(screen);
  write(*screen, "Fine");
  screen->imageView->setImages({testsupport::solidImage(16, 16, 0xFF3B82F6)});

  control().fault({{"path", "/common/upload"}, {"code", 601}, {"msg", "the picture is too large"}});
  screen->submitButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(waitFor([&] { return messageHudText(*screen->view()) == std::optional<std::string>("the picture is too large"); }));
  EXPECT_TRUE(control().requests(kUpdate).empty()) << "a photo the user attached is never dropped silently";
  EXPECT_EQ(screen->imageView->images().size(), 1u);

  control().clearFaults();
  control().fault({{"path", kUpdate}, {"code", 602}, {"msg", "evaluations are closed today"}});
  screen->submitButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(waitFor([&] { return messageHudText(*screen->view()) == std::optional<std::string>("evaluations are closed today"); }));
  EXPECT_EQ(navigation->topViewController(), screen);
  EXPECT_EQ(screen->evaluationView->textView->text(), "Fine");
}

TEST_F(AccountManager, FeedbackAsksForAnotherManagerWithTheCodeSentToTheUsersPhone) {
  auto manager = openManager(record());
  auto plain = openEvaluation(*manager, true);
  ASSERT_TRUE(plain && plain->exchangeView) << "the demo manager allows a change";
  write(*plain, "Thanks");
  plain->submitButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(backOnManager());
  auto sent = lastRequest(kFeedback);
  EXPECT_EQ(param(sent, "applyChangeAgent"), "0");
  EXPECT_EQ(param(sent, "verificationCode"), "<none>");

  control().clearRequests();
  auto screen = openEvaluation(*manager, true);
  ASSERT_TRUE(screen);
  write(*screen, "Another time zone, please");
  screen->p_exchangeAction();
  EXPECT_TRUE(screen->isExchangeAgent);
  screen->submitButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  auto code = waitForTop<OVApplicationCommonCodeController>();
  ASSERT_TRUE(code) << "the code page opens after the code went out";
  EXPECT_EQ(param(lastRequest("/user/vcode/send"), "dest"), OVCustomerManager::sharedManager().user()->mobile);
  EXPECT_TRUE(control().requests(kFeedback).empty());

  code->submitBlock("1234");
  EXPECT_TRUE(waitFor([&] { return !control().requests(kFeedback).empty(); }));
  foundation::RunLoop::main().runUntil([] { return false; }, 0.7);
  EXPECT_EQ(navigation->topViewController(), code) << "a wrong code leaves the user on the code page";

  // The first success's word hides itself first, or it would pass for this one's.
  ASSERT_TRUE(waitFor([&] { return !ui::ProgressHUD::forView(*navigation->view()); }));
  code->submitBlock("8888");
  // Looked at right after the block that shows it: how long it then stays is the clock's matter.
  std::shared_ptr<ui::ProgressHUD> done;
  ASSERT_TRUE(waitFor([&] {
    done = ui::ProgressHUD::forView(*navigation->view());
    return done && done->mode() == ui::ProgressHUD::Mode::CustomView;
  })) << "the word of success shows over the navigation, so it stays once the pages above the manager go";
  EXPECT_FALSE(done->isHidden());
  EXPECT_EQ(done->label()->text(), OVLocalizedString("Msg_Successful"));
  ASSERT_TRUE(backOnManager()) << "the code page goes too";
  sent = lastRequest(kFeedback);
  EXPECT_EQ(param(sent, "applyChangeAgent"), "1");
  EXPECT_EQ(param(sent, "verificationCode"), "8888");
  EXPECT_EQ(param(sent, "content"), "Another time zone, please");
}

TEST_F(AccountManager, CustomerServiceListsEveryKindOnceByRouteAndTheManagersContactsInOrder) {
  OVRouter::openURLString("vuvuz://orv/app/service");
  auto general = waitForTop<OVSupportListViewController>();
  ASSERT_TRUE(general);
  ASSERT_TRUE(waitFor([&] { return general->serviceListArray.size() == 2; }));
  std::vector<std::string> first, second;
  for (const auto& c : general->serviceListArray[0]) first.push_back(c->contactType);
  for (const auto& c : general->serviceListArray[1]) second.push_back(c->contactType);
  EXPECT_EQ(first, (std::vector<std::string>{"LIVE_CHAT", "PHONE", "EMAIL"}));
  EXPECT_EQ(second, (std::vector<std::string>{"FACEBOOK_MESSENGER", "LINE", "WHATSAPP", "ZALO", "SKYPE"}));
  EXPECT_EQ(general->serviceListArray[0][1]->info, "+81-3-5555-0100");

  KitJournal::clear();
  general->didSelectRowAtIndexPath(*general->tableView(), {0, 2});
  auto composer = std::dynamic_pointer_cast<ui::MailComposeViewController>(navigation->presentedViewController());
  ASSERT_TRUE(waitFor([&] {
    composer = std::dynamic_pointer_cast<ui::MailComposeViewController>(navigation->presentedViewController());
    return composer != nullptr;
  }));
  EXPECT_EQ(journalCount("mail.compose to support@demo.invalid"), 1u) << "the composer's recipient is logged";
  composer->finish(ui::MailComposeResult::Cancelled);
  foundation::RunLoop::main().runPending();

  auto manager = openManager(record());
  manager->chatButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  auto contacts = waitForTop<OVSupportListViewController>();
  ASSERT_TRUE(contacts && contacts->serviceListArray.size() == 1);
  std::vector<std::string> kinds;
  for (const auto& c : contacts->serviceListArray[0]) kinds.push_back(c->contactType);
  EXPECT_EQ(kinds, (std::vector<std::string>{"PHONE", "EMAIL", "LIVE_CHAT", "UDESK"})) << "the fax is unknown";
}

TEST_F(AccountManager, AnEmptyAnswerShowsTheEmptyStateButOnlyHelpDesksLeaveAPlainEmptyList) {
  const struct {
    const char* data;
    bool emptyState;
  } cases[] = {{"[]", true},
               {R"([{"contactType":"UDESK","contactTypeName":"Help","info":"x","webLink":"https://h.example"}])", false}};
  for (const auto& c : cases) {
    control().clearFaults();
    control().fault({{"path", "/front/common/support"}, {"code", 200}, {"data", boost::json::parse(c.data)}});
    auto screen = push(std::make_shared<OVSupportListViewController>());
    ASSERT_TRUE(waitFor([&] { return !control().requests("/front/common/support").empty(); }));
    ASSERT_TRUE(waitFor([&] {
      auto cover = ov_existingPageLoadView(*screen->view());
      return !cover || !cover->config() || !cover->config()->isLoading;
    }));
    foundation::RunLoop::main().runPending();
    EXPECT_TRUE(screen->serviceListArray.empty()) << c.data;
    auto cover = ov_existingPageLoadView(*screen->tableView());
    EXPECT_EQ(cover != nullptr && !cover->isHidden(), c.emptyState) << c.data;
    if (c.emptyState) shot("customer-service-empty");
    navigation->popToRootViewController(false);
    control().clearRequests();
    foundation::RunLoop::main().runPending();
  }
}

}  // namespace
