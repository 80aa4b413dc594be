// End to end as the demo user: from the message centre's search row, "hello" finds a message that
// opens in its chat; the more menu's identities switch the chat identity and the conversation
// list reloads for it; a private chat's settings set a remark the back end then holds.
#include "ChatScreenFixture.h"

#include "ADVISORY/VC/OVAdvisoryChildController.h"
#include "ADVISORY/VC/OVAdvisoryPagerController.h"
#include "ADVISORY/VW/OVAdvisorySearchView.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "CHAT/ML/DATA/OVIMPrivateSetInfoModel.h"
#include "CHAT/VC/ACCOUNT/OVIMSwitchAccountViewController.h"
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "CHAT/VC/SEARCH/OVIMSearchViewController.h"
#include "CHAT/VC/SETTING/OVIMSettingViewController.h"
#include "COMMON/OPTIONS/OVApplicationOptionsView.h"
#include "USER/MENU/OVApplicationOptionsDataModel.h"
#include "COMMON/POPUP/OVInputAlertPopup.h"
#include "UIKit/Views/ProgressHUD.h"
#include "support/ListedPopups.h"

namespace resttest {
namespace {

class ChatSearchEndToEnd : public ChatScreenTest {
 protected:
  void TearDown() override {
    testsupport::clearListedPopups();
    centre_.reset();
    ChatScreenTest::TearDown();
  }
  template <class T>
  std::shared_ptr<T> waitForTop() {
    std::shared_ptr<T> top;
    EXPECT_TRUE(waitFor([&] { return (top = std::dynamic_pointer_cast<T>(nav_->topViewController())) != nullptr; }));
    window_->layoutIfNeeded();
    return top;
  }
  std::shared_ptr<OVAdvisoryChildController> allChats() const {
    if (centre_->chidleArray.empty()) return nullptr;
    auto child = std::dynamic_pointer_cast<OVAdvisoryChildController>(centre_->chidleArray[0]);
    return child && child->isViewLoaded() ? child : nullptr;
  }
  std::shared_ptr<OVAdvisoryPagerController> centre_;
};

TEST_F(ChatSearchEndToEnd, FindOpenSwitchAndRemark) {
  std::optional<OVResponse> sent;
  OVIMNetService::sendMessageWithChatId("7001", "PRIVATE", "hello, is gold still open?", "TEXT", "", "900001", "900002",
                                        "10002", "", std::nullopt, [&](const OVResponse& r) { sent = r; });
  ASSERT_TRUE(waitFor([&] { return sent && sent->responseCode == 200; }));

  centre_ = std::make_shared<OVAdvisoryPagerController>();
  nav_->pushViewController(centre_, false);
  ASSERT_TRUE(waitFor([&] { return allChats() && allChats()->conversations().size() == 2; }));
  ASSERT_TRUE(allChats()->searchView) << "the identity may search";

  // The search row opens the search; the found message opens in its chat.
  allChats()->searchView->beginEditBlock();
  auto search = waitForTop<OVIMSearchViewController>();
  ASSERT_TRUE(search);
  search->field->setText("hello");
  search->field->returnKey();
  ASSERT_TRUE(waitFor([&] { return search->collection->isHidden() && search->histories.size() == 1; }));
  search->didSelectRowAtIndexPath(*search->tableView(), ui::IndexPath::forRow(0, 2));
  auto chat = waitForTop<OVIMViewController>();
  ASSERT_TRUE(chat);
  EXPECT_EQ(chat->locationModel->content, "hello, is gold still open?");
  EXPECT_EQ(chat->chatListModel->chatId, 7001);
  EXPECT_EQ(chat->chatListModel->name, "trader");
  nav_->popToViewController(*centre_, false);

  // The identities from the more menu; a switch reloads the conversations for the new identity.
  centre_->p_moreAction();
  ASSERT_TRUE(centre_->menuView());
  auto& menu = *centre_->menuView();
  ASSERT_FALSE(menu.models.empty());
  EXPECT_EQ(menu.models[0]->title, OVLocalizedString("Message_Manage_Account"));
  menu.didSelectRowAtIndexPath(*menu.table, ui::IndexPath::forRow(0, 0));
  auto identities = waitForTop<OVIMSwitchAccountViewController>();
  ASSERT_TRUE(identities);
  ASSERT_TRUE(waitFor([&] { return identities->dataSourceArray.size() == 2; }));
  identities->didSelectRowAtIndexPath(*identities->tableView(), ui::IndexPath::forRow(0, 1));
  ASSERT_TRUE(waitFor([&] {
    for (const auto& r : control().requests("/chat/chatList"))
      if (r.at("params").at("imUserId") == "970001") return true;
    return false;
  })) << "the inbox reloads for the desk identity";
  nav_->popToViewController(*centre_, false);
  // Back to the first identity for the remark, which it may see the partner's details for.
  std::optional<OVResponse> back;
  OVIMNetService::switchImAccountWithModelClass(OVModelClass::of<OVIMImUserInfoModel>(), "900001",
                                                [&](const OVResponse& r) { back = r; });
  ASSERT_TRUE(waitFor([&] { return back.has_value(); }));
  bool loaded = false;
  OVCustomerManager::updateUserInfoOnCompletionBlock([&](auto&&...) { loaded = true; });
  ASSERT_TRUE(waitFor([&] { return loaded; }));

  // A private chat's settings set the remark.
  std::shared_ptr<OVIMListModel> pair;
  for (const auto& c : allChats()->conversations())
    if (c->chatId == 7001) pair = c;
  ASSERT_TRUE(pair);
  auto settings = std::make_shared<OVIMSettingViewController>();
  settings->setModel(pair);
  nav_->pushViewController(settings, false);
  ASSERT_TRUE(waitFor([&] { return settings->sections.size() == 4; }));
  settings->p_editRemark();
  auto popups = testsupport::listedPopups<OVInputAlertPopup>();
  ASSERT_EQ(popups.size(), 1u);
  popups[0]->confirmBlock("Ken, gold desk");
  ASSERT_TRUE(waitFor([&] { return settings->sections.size() == 4 && settings->sections[1][0]->content == "Ken, gold desk" &&
                                   !control().requests("/chat/private/updateSetInfo").empty(); }));
  std::optional<OVResponse> info;
  OVIMNetService::getPrivateSetInfoWithModelClass(OVModelClass::of<OVIMPrivateSetInfoModel>(), "900001", "900002",
                                                  [&](const OVResponse& r) { info = r; });
  ASSERT_TRUE(waitFor([&] { return info.has_value(); }));
  ASSERT_TRUE(info->model<OVIMPrivateSetInfoModel>());
  EXPECT_EQ(info->model<OVIMPrivateSetInfoModel>()->remark, "Ken, gold desk");
}

}  // namespace
}  // namespace resttest
