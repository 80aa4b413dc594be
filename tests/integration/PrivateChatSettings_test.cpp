// A private chat's settings against the simulated back end: the partner card with or without the
// permission, a conversation that does not exist yet, the remark (cleared on the server by empty
// text) and a refused switch save. Rendered to $VUVUZ_RENDER_DIR.
#include "ChatScreenFixture.h"

#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMPrivateSetInfoModel.h"
#include "CHAT/VC/SETTING/OVIMSettingViewController.h"
#include "CHAT/VW/CHAT/OVIMSettingCells.h"
#include "CHAT/VW/GROUP/OVIMTeamMemberInfoCell.h"
#include "ADVISORY/VW/NEW/OVAdvisoryAddToGroupSheetView.h"
#include "COMMON/POPUP/OVInputAlertPopup.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/ProgressHUD.h"
#include "support/HudText.h"
#include "support/ListedPopups.h"
#include "support/PresentedPopup.h"
#include "support/RenderPath.h"

namespace resttest {
namespace {

using Screen = OVIMSettingViewController;

class PrivateChatSettingsTest : public ChatScreenTest {
 protected:
  void TearDown() override {
    for (const auto& popup : testsupport::listedPopups<OVBasePopup>()) popup->ov_dismissPopup();
    waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); });
    testsupport::clearListedPopups();
    screen.reset();
    ChatScreenTest::TearDown();
  }
  // The pair chat as the conversation list gives it (chat id 0: not on the server yet).
  static std::shared_ptr<OVIMListModel> pairChat(std::int64_t chatId = 7001) {
    auto chat = std::make_shared<OVIMListModel>();
    chat->chatId = chatId;
    chat->imUserIdTo = 900002;
    chat->userIdTo = 10002;
    chat->name = "Ken at the desk";
    chat->type = "PRIVATE";
    return chat;
  }
  void open(std::int64_t chatId = 7001) {
    nav_->pushViewController(std::make_shared<ui::ViewController>(), false);  // the chat screen
    screen = std::make_shared<Screen>();
    screen->setModel(pairChat(chatId));
    nav_->pushViewController(screen, false);
    ASSERT_TRUE(waitFor([&] { return !screen->sections.empty(); }));
    window_->layoutIfNeeded();
  }
  // Makes the desk identity, which holds no partner details, the current one.
  void useDeskIdentity() {
    std::optional<OVResponse> switched;
    OVIMNetService::switchImAccountWithModelClass(std::nullopt, "970001", [&](const OVResponse& r) { switched = r; });
    ASSERT_TRUE(waitFor([&] { return switched.has_value(); }));
    bool loaded = false;
    OVCustomerManager::updateUserInfoOnCompletionBlock([&](auto&&...) { loaded = true; });
    ASSERT_TRUE(waitFor([&] { return loaded; }));
    ASSERT_FALSE(OVCustomerManager::sharedManager().support(1));
  }
  ui::TableViewCellPtr cell(int64_t section, int64_t row) {
    window_->layoutIfNeeded();
    return screen->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(row, section));
  }
  double height(int64_t section, int64_t row) {
    return *screen->heightForRowAtIndexPath(*screen->tableView(), ui::IndexPath::forRow(row, section));
  }
  std::string hudText() const { return testsupport::hudText(*screen->view()); }
  void shot(const std::string& name) {
    window_->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath(name).string(), 2)) << name;
  }
  // Confirms the remark popup with `text` and waits for the save to be answered.
  void saveRemark(const std::string& text) {
    testsupport::clearListedPopups();
    const auto before = control().requests("/chat/private/updateSetInfo").size();
    screen->p_editRemark();
    auto popups = testsupport::listedPopups<OVInputAlertPopup>();
    ASSERT_EQ(popups.size(), 1u);
    popups[0]->confirmBlock(text);
    ASSERT_TRUE(waitFor([&] {
      auto hud = ui::ProgressHUD::forView(*screen->view());
      return control().requests("/chat/private/updateSetInfo").size() > before &&
             !(hud && hud->mode() == ui::ProgressHUD::Mode::Indeterminate);
    }));
  }

  std::shared_ptr<Screen> screen;
};

TEST_F(PrivateChatSettingsTest, ThePartnerCardFollowsThePermission) {
  open();
  EXPECT_EQ(screen->title(), OVLocalizedString("Chat_Private_Setting"));
  ASSERT_EQ(screen->sections.size(), 4u);
  EXPECT_TRUE(screen->showDetailInfo);
  EXPECT_EQ(height(0, 0), 160);
  auto card = std::dynamic_pointer_cast<OVIMTeamMemberInfoCell>(cell(0, 0));
  ASSERT_TRUE(card);
  // The server's values sit in isolates beside their captions.
  const auto iso = [](const std::string& text) { return "\xE2\x81\xA8" + text + "\xE2\x81\xA9"; };
  EXPECT_EQ(card->realNameLabel->text(), OVLocalizedString("Open_Data_RealName") + ": " + iso("Kenji Sato"))
      << "the partner's legal name, not a caption over nothing";
  EXPECT_EQ(card->phoneLabel->text(), OVLocalizedString("Service_Type_PHONE") + ": " + iso("****0002"));
  EXPECT_EQ(card->userIdLabel->text(), "User ID: " + iso("10002"));
  EXPECT_EQ(screen->sections[1][1]->content, "") << "in no folder yet";
  shot("private-settings-with-details.png");

  nav_->popToRootViewController(false);
  useDeskIdentity();
  open();
  EXPECT_FALSE(screen->showDetailInfo);
  EXPECT_EQ(height(0, 0), 78);
  auto plain = std::dynamic_pointer_cast<OVIMSettingAvatarCell>(cell(0, 0));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->nickNameLabel->text(), "Ken at the desk") << "the conversation's name";
  EXPECT_TRUE(screen->infoModel->mobile.empty()) << "the server sent no phone";
  shot("private-settings-without-details.png");
}

TEST_F(PrivateChatSettingsTest, AChatNotYetOnTheServerShowsThePartnerAlone) {
  open(0);
  EXPECT_EQ(screen->sections.size(), 1u);
  EXPECT_EQ(screen->sections[0].size(), 1u);
  pause(0.2);
  const auto journal = control().requests("/chat/private/setInfo");
  EXPECT_EQ(journal.size(), 1u);
  for (const char* path : {"/chat/private/updateSetInfo", "/chat/chatCategory/info", "/chat/delete"})
    EXPECT_TRUE(control().requests(path).empty()) << path;
}

TEST_F(PrivateChatSettingsTest, TheRemarkIsSavedAndClearingItClearsItOnTheServer) {
  open();
  saveRemark("Gold Ken");
  EXPECT_EQ(lastRequest("/chat/private/updateSetInfo").at("params").at("remark"), "Gold Ken");
  EXPECT_EQ(screen->sections[1][0]->content, "Gold Ken");
  saveRemark("");
  const auto sent = lastRequest("/chat/private/updateSetInfo").at("params");
  ASSERT_TRUE(sent.as_object().contains("remark")) << "empty text is sent";
  EXPECT_EQ(sent.at("remark"), "");
  EXPECT_EQ(sent.at("userIdTo"), "10002");
  EXPECT_EQ(screen->sections[1][0]->content, "");
  screen->p_requestInfo();
  ASSERT_TRUE(waitFor([&] { return control().requests("/chat/private/setInfo").size() == 2 && !screen->sections.empty(); }));
  pause(0.2);
  EXPECT_EQ(screen->infoModel->remark, "") << "the server holds no remark";
}

TEST_F(PrivateChatSettingsTest, ARefusedSwitchSaveGoesBackAndSaysWhy) {
  open();
  control().fault({{"path", "/chat/private/updateSetInfo"}, {"code", 403}, {"msg", "not your chat"}});
  screen->sections[2][0]->switchBlock(true);
  EXPECT_TRUE(screen->infoModel->mute) << "sent with the new state";
  ASSERT_TRUE(waitFor([&] { return hudText() == "not your chat"; }));
  EXPECT_EQ(lastRequest("/chat/private/updateSetInfo").at("params").at("mute"), "1");
  EXPECT_FALSE(screen->infoModel->mute);
  EXPECT_FALSE(screen->sections[2][0]->on);
}

TEST_F(PrivateChatSettingsTest, FoldersTickedInTheSheetJoinTheFolderRow) {
  open();
  EXPECT_EQ(screen->sections[1][1]->content, "") << "a chat in no folder shows an empty value";
  screen->didSelectRowAtIndexPath(*screen->tableView(), ui::IndexPath::forRow(1, 1));
  auto sheet = testsupport::presentedPopup<OVAdvisoryAddToGroupSheetView>();
  ASSERT_TRUE(sheet);
  EXPECT_EQ(lastRequest("/chat/chatCategory/info").at("params").at("chatIds"), "7001");
  sheet->didSelectRowAtIndexPath(*sheet->tableView, ui::IndexPath::forRow(0, 0));
  sheet->didSelectRowAtIndexPath(*sheet->tableView, ui::IndexPath::forRow(2, 0));
  sheet->confirmButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return screen->sections.size() == 4 && !screen->sections[1][1]->content.empty(); }));
  EXPECT_EQ(screen->sections[1][1]->content, "VIP clients,Weekend traders");
  EXPECT_EQ(lastRequest("/chat/chatCategory/addChat").at("params").at("chatCategoryIds"), "6001,6003");
}

}  // namespace
}  // namespace resttest
