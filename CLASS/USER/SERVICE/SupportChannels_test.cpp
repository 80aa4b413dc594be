// The customer-service channels without a back end: the kinds and row texts of a channel, the
// sections of the general list and the manager's list, what a tap does by kind (with the URL
// handler, the mail composer and the support-chat widget recording what they were asked), and
// what the widget learns of the customer.
#include "RUNINFO/OVSupportModel.h"
#include "USER/SERVICE/OTHER/OVSupportChannelAction.h"
#include "USER/SERVICE/VC/OVSupportListViewController.h"

#include "COMMON/POPUP/OVPopup.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "BASE/OVApplicationBaseViewController.h"
#include "Foundation/ModelMapping.h"
#include "MessageUI/MailComposeViewController.h"
#include "Services/ServiceKits.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ProgressHUD.h"
#include "USER/AGENT/ML/OVCustomerManagerInfoModel.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "USER/SERVICE/VW/OVSupportListTableViewCell.h"
#include "UTIL/LIVECHAT/OVLiveChatManager.h"
#include "UTIL/LOCALIZED/OVLocalized.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/WEBVIEW/OVBrowerController.h"
#include "support/ControllerTesting.h"
#include "support/ListedPopups.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

std::shared_ptr<OVSupportModel> channel(const std::string& type, const std::string& info = "",
                                        const std::string& appLink = "", const std::string& webLink = "") {
  auto model = foundation::modelFromJson<OVSupportModel>(
      boost::json::object{{"contactType", type}, {"contactTypeName", type + " name"}, {"info", info},
                          {"appLink", appLink}, {"webLink", webLink}});
  return model ? std::make_shared<OVSupportModel>(*model) : nullptr;
}

TEST(OVSupportModel, KindsNumberInTheirOrderAndAnyOtherKindCountsAsTheHelpDesk) {
  const auto& kinds = OVSupportModel::support();
  ASSERT_EQ(kinds.size(), 9u);
  for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(channel(kinds[i])->u_type, std::int64_t(i)) << kinds[i];
  EXPECT_EQ(channel("FAX")->u_type, 0);
  EXPECT_FALSE(OVSupportModel::isSupported("FAX"));
}

TEST(OVSupportModel, RowTextsFollowTheKind) {
  OVSetLocalizedStringsStandIn({{"_", "_"}});
  const struct {
    const char* type;
    const char* title;
    const char* subtitle;
  } cases[] = {
      {"LIVE_CHAT", "Service_Type_UDESK", "Service_Info_OnlineConversation"},
      {"PHONE", "Service_Type_PHONE", "1-2"},
      {"EMAIL", "Service_Type_EMAIL", "1-2"},
      {"LINE", "LINE name", "1-2"},
      {"UDESK", "UDESK name", "1-2"},
  };
  for (const auto& c : cases) {
    const auto model = channel(c.type, "1-2");
    EXPECT_EQ(model->u_title(), c.title) << c.type;
    EXPECT_EQ(model->u_subtitle(), c.subtitle) << c.type;
  }
  OVSetLocalizedStringsStandIn({});
}

TEST(OVSupportModel, ADashedPhoneNumberGetsItsPlusOnce) {
  const struct {
    const char* type;
    const char* info;
    const char* shown;
  } cases[] = {{"PHONE", "86-123", "+86-123"}, {"PHONE", "+1-2", "+1-2"}, {"PHONE", "12345", "12345"},
               {"WHATSAPP", "86-123", "86-123"}};
  for (const auto& c : cases) {
    auto model = channel(c.type, c.info);
    model->u_addPhonePlus();
    model->u_addPhonePlus();
    EXPECT_EQ(model->info, c.shown) << c.type << " " << c.info;
  }
}

class SupportChannels : public testsupport::ControllerTest {
 protected:
  SupportChannels() {
    if (const char* domain = std::getenv("VUVUZ_FRONT_DOMAIN")) previousDomain = domain;
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    OVCustomerManager::sharedManager().reloadForTesting();
    OVSetLocalizedStringsStandIn({{"_", "_"}});
    OVLocalized::sharedInstance().setLanguage("en");
    ui::Application::sharedApplication().setURLHandler(urls);
    SupportChatKit::resetForTesting();
    ui::MailComposeViewController::setCanSendMail(true);
    root = std::make_shared<OVApplicationBaseViewController>();
    navigation = std::make_shared<OVApplicationNavigationController>(root);
    show(navigation);
  }
  ~SupportChannels() override {
    if (navigation->presentedViewController()) navigation->dismissViewController(false);
    settle();
    testsupport::clearListedPopups();
    ui::MailComposeViewController::setCanSendMail(true);
    SupportChatKit::resetForTesting();
    OVSetLocalizedStringsStandIn({});
    OVCustomerManager::sharedManager().reloadForTesting();
    // Later tests keep whatever domain they were given, never the shipped host.
    if (previousDomain)
      ::setenv("VUVUZ_FRONT_DOMAIN", previousDomain->c_str(), 1);
    else
      ::unsetenv("VUVUZ_FRONT_DOMAIN");
  }
  std::shared_ptr<OVSupportListViewController> list(std::vector<std::shared_ptr<OVSupportModel>> channels) {
    auto screen = std::make_shared<OVSupportListViewController>();
    screen->dataSourceArray.assign(channels.begin(), channels.end());
    screen->p_buildSections();
    return screen;
  }
  static std::vector<std::vector<std::string>> kinds(const OVSupportListViewController& screen) {
    std::vector<std::vector<std::string>> out;
    for (const auto& section : screen.serviceListArray) {
      out.emplace_back();
      for (const auto& c : section) out.back().push_back(c->contactType);
    }
    return out;
  }
  std::vector<std::string> opened() const {
    std::vector<std::string> out;
    for (const auto& o : urls->openedURLs()) out.push_back(o.url);
    return out;
  }
  static std::vector<std::string> alerts() {
    std::vector<std::string> out;
    for (const auto& popup : testsupport::listedPopups<OVPopup>()) out.push_back(popup->content());
    return out;
  }
  void perform(const OVSupportModel& model, std::shared_ptr<ui::MailComposeViewControllerDelegate> mail = nullptr) {
    OVSupportChannelAction::perform(model, root, mail);
    settle();
  }

  std::optional<std::string> previousDomain;
  testsupport::TemporaryDataRoot dataRoot;
  std::shared_ptr<ui::RecordingURLHandler> urls = std::make_shared<ui::RecordingURLHandler>();
  std::shared_ptr<OVApplicationBaseViewController> root;
  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(SupportChannels, TheGeneralListShowsTheFirstOfEachKindInTwoSectionsWithoutTheHelpDesk) {
  using Sections = std::vector<std::vector<std::string>>;
  const struct {
    std::vector<std::shared_ptr<OVSupportModel>> channels;
    Sections shown;
  } cases[] = {
      {{channel("UDESK"), channel("EMAIL"), channel("LINE")}, {{"EMAIL"}, {"LINE"}}},
      {{channel("PHONE", "1"), channel("PHONE", "2")}, {{"PHONE"}}},
      {{channel("SKYPE")}, {{"SKYPE"}}},
      {{channel("UDESK"), channel("UDESK")}, {}},
      {{channel("SKYPE"), channel("ZALO"), channel("WHATSAPP"), channel("LINE"), channel("FACEBOOK_MESSENGER"),
        channel("EMAIL"), channel("PHONE"), channel("LIVE_CHAT")},
       {{"LIVE_CHAT", "PHONE", "EMAIL"}, {"FACEBOOK_MESSENGER", "LINE", "WHATSAPP", "ZALO", "SKYPE"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(kinds(*list(c.channels)), c.shown) << c.shown.size();

  auto screen = list({channel("PHONE", "86-123"), channel("SKYPE")});
  navigation->pushViewController(screen, false);
  settle();
  auto& table = *screen->tableView();
  EXPECT_EQ(screen->heightForHeaderInSection(table, 0), 0.0) << "no header above the first section";
  EXPECT_EQ(screen->heightForHeaderInSection(table, 1), 10.0);
  auto cell = std::static_pointer_cast<OVSupportListTableViewCell>(screen->cellForRowAtIndexPath(table, {0, 0}));
  EXPECT_EQ(cell->infoLabel->text(), "+86-123") << "shown as dialled";
}

TEST_F(SupportChannels, TheManagersListKeepsTheServersOrderWithTheHelpDesk) {
  auto record = foundation::modelFromJson<OVCustomerManagerInfoModel>(boost::json::object{
      {"agentId", "A1"},
      {"contactInfo", boost::json::array{boost::json::object{{"contactType", "EMAIL"}},
                                         boost::json::object{{"contactType", "UDESK"}, {"webLink", "https://help.example/hc?x=1"}},
                                         boost::json::object{{"contactType", "PHONE"}}}}});
  ASSERT_TRUE(record);
  auto screen = std::make_shared<OVSupportListViewController>();
  screen->setUserAgentInfo(std::make_shared<OVCustomerManagerInfoModel>(*record));
  navigation->pushViewController(screen, false);
  settle();
  EXPECT_EQ(kinds(*screen), (std::vector<std::vector<std::string>>{{"EMAIL", "UDESK", "PHONE"}}));
  EXPECT_EQ(screen->title(), "User_Agent_Chat") << "named for the manager, not the help desk";

  screen->didSelectRowAtIndexPath(*screen->tableView(), {0, 1});
  settle();
  auto browser = std::dynamic_pointer_cast<OVBrowerController>(navigation->topViewController());
  ASSERT_TRUE(browser) << "the help desk opens in the in-app browser";
  EXPECT_EQ(browser->url(), "https://help.example/hc?x=1&language=en-us");
}

TEST_F(SupportChannels, APhoneThatCannotBeCalledAndAMissingMailAccountAlert) {
  perform(*channel("PHONE", "+86-123"));
  EXPECT_EQ(opened(), std::vector<std::string>{"tel:+86-123"});
  EXPECT_TRUE(alerts().empty());

  urls->setOpenableSchemes({"https"});
  perform(*channel("PHONE", "+86-123"));
  EXPECT_EQ(alerts(), std::vector<std::string>{"Service_UnSupportPhone"});
  ASSERT_EQ(testsupport::listedPopups<OVPopup>().front()->actions().size(), 1u);
  EXPECT_EQ(testsupport::listedPopups<OVPopup>().front()->actions().front()->title(), "Btn_IKnow");
  navigation->dismissViewController(false);
  settle();
  testsupport::clearListedPopups();

  ui::MailComposeViewController::setCanSendMail(false);
  perform(*channel("EMAIL", "help@demo.invalid"));
  EXPECT_EQ(alerts(), std::vector<std::string>{"Service_UnEmailDisable"});
  EXPECT_FALSE(std::dynamic_pointer_cast<ui::MailComposeViewController>(navigation->presentedViewController()))
      << "no composer without a mail account";
}

TEST_F(SupportChannels, AMessengerOpensItsAppElseItsWebPageElseNothing) {
  urls->setOpenableSchemes({"https", "line"});
  const struct {
    const char* appLink;
    const char* webLink;
    std::vector<std::string> opened;
  } cases[] = {{"line://ti/p/@x", "https://line.example/x", {"line://ti/p/@x"}},
               {"zalo://x", "https://zalo.example/x", {"https://zalo.example/x"}},
               {"", "", {}}};
  for (const auto& c : cases) {
    urls->clear();
    perform(*channel("LINE", "x", c.appLink, c.webLink));
    EXPECT_EQ(opened(), c.opened) << c.appLink;
  }
}

TEST_F(SupportChannels, TheMailComposerWritesToTheChannelAndTellsHowItEnded) {
  auto screen = list({channel("EMAIL", "help@demo.invalid")});
  navigation->pushViewController(screen, false);
  settle();
  const struct {
    ui::MailComposeResult result;
    std::optional<std::string> reason;
    std::optional<std::string> message;
  } cases[] = {{ui::MailComposeResult::Sent, std::nullopt, "Msg_Successful"},
               {ui::MailComposeResult::Failed, "Mail_Failed_Reason", "Mail_Failed_Reason"},
               {ui::MailComposeResult::Cancelled, std::nullopt, std::nullopt},
               {ui::MailComposeResult::Saved, std::nullopt, std::nullopt}};
  for (const auto& c : cases) {
    screen->didSelectRowAtIndexPath(*screen->tableView(), {0, 0});
    settle();
    auto composer = std::dynamic_pointer_cast<ui::MailComposeViewController>(navigation->presentedViewController());
    ASSERT_TRUE(composer);
    EXPECT_EQ(composer->toRecipients(), std::vector<std::string>{"help@demo.invalid"});
    composer->finish(c.result, c.reason);
    settle();
    EXPECT_FALSE(navigation->presentedViewController()) << "the composer is dismissed";
    auto hud = ui::ProgressHUD::forView(*screen->view());
    const bool shown = hud && !hud->isHidden() && hud->mode() == ui::ProgressHUD::Mode::Text;
    EXPECT_EQ(shown ? std::optional<std::string>(hud->label()->text()) : std::nullopt, c.message);
    if (hud) hud->removeFromSuperview();
  }
}

// In the window the desktop's mail program writes the mail: it gets a mailto: link (where a "?" or
// "&" from the channel cannot add a body or a recipient) and no blank composer is shown.
TEST_F(SupportChannels, WithAMailProgramTheAddressGoesToItAsAMailtoLink) {
  for (const bool takes : {true, false}) {
    SCOPED_TRACE(takes);
    std::vector<std::string> handed;
    ui::MailComposeViewController::setOutsideComposer([&](const std::string& link) {
      handed.push_back(link);
      return takes;
    });
    perform(*channel("EMAIL", "help@demo.invalid?cc=x&body=y z"));
    ui::MailComposeViewController::setOutsideComposer({});
    EXPECT_EQ(handed, std::vector<std::string>{"mailto:help@demo.invalid%3Fcc%3Dx%26body%3Dy%20z"});
    EXPECT_FALSE(std::dynamic_pointer_cast<ui::MailComposeViewController>(navigation->presentedViewController()));
    EXPECT_EQ(alerts(), takes ? std::vector<std::string>{} : std::vector<std::string>{"Service_UnEmailDisable"});
    if (navigation->presentedViewController()) navigation->dismissViewController(false);
    settle();
    testsupport::clearListedPopups();
  }
}

TEST_F(SupportChannels, TheLiveChatOpensTheWidgetWithItsGroupOrTheLanguagesAndOnlyAllowedDetails) {
  auto user = std::make_shared<OVCustomerModel>();
  user->userId = "10001";
  user->nickname = "Anna";
  user->email = "anna@demo.invalid";
  user->mobile = "81-13800000001";
  user->name = "Anna Ito";
  user->documentNo = "P1000001";
  user->documentType = "PASSPORT";
  user->regionCode = "JP";
  OVCustomerManager::sharedManager().updateUserInfo(user);

  perform(*channel("LIVE_CHAT", "7"));
  const auto& visit = SupportChatKit::visit();
  EXPECT_EQ(visit.group, "7");
  EXPECT_EQ(visit.visitorName, "Anna");
  EXPECT_EQ(visit.visitorEmail, "anna@demo.invalid");
  EXPECT_EQ(visit.windowsPresented, 1);
  std::set<std::string> keys;
  for (const auto& [key, value] : visit.customVariables) keys.insert(key);
  const std::set<std::string> allowed = {"id", "nickname", "regionCode", "regionDesc", "os", "osVersion", "locale"};
  for (const auto& key : keys) EXPECT_TRUE(allowed.count(key)) << key << " must not reach the widget";
  EXPECT_TRUE(keys.count("id") && keys.count("nickname") && keys.count("regionCode"));

  const struct {
    const char* language;
    const char* group;
  } languages[] = {{"th", "4"}, {"ja", "3"}, {"en", "1"}};
  for (const auto& c : languages) {
    OVLocalized::sharedInstance().setLanguage(c.language);
    OVLiveChatManager::show(std::nullopt);
    EXPECT_EQ(SupportChatKit::visit().group, c.group) << c.language;
  }
}

}  // namespace
