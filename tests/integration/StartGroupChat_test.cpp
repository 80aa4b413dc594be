// Creating a group and inviting into one against the simulated back end: the candidates of both
// sources, their marks, the composed photo and its upload, the create and invite requests, what is
// posted and when the screen closes, and answers that come after it closed. Rendered to
// $VUVUZ_RENDER_DIR.
#include "ChatScreenFixture.h"

#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupBottomSelectView.h"
#include "ADVISORY/VW/OVAdvisorySearchView.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVApplicationCreateGroupOrAddMemberModel.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/TOOL/OVIMTools.h"
#include "CHAT/VC/GROUP/OVIMStartGroupChatViewController.h"
#include "COMPONENT/IMAGELOADER/OVImageDownloader.h"
#include "Photos/HeadlessPhotoPicker.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UIKit/Views/RefreshControls.h"
#include "support/HudText.h"
#include "support/ManualClock.h"
#include "support/RenderPath.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestImages.h"

namespace resttest {
namespace {

namespace json = boost::json;
using Screen = OVIMStartGroupChatViewController;

class StartGroupChatTest : public ChatScreenTest {
 protected:
  void SetUp() override {
    ChatScreenTest::SetUp();
    photos::HeadlessPhotoPicker::reset();
    clock_.emplace();
    observers_.push_back(foundation::NotificationCenter::defaultCenter().addObserver(
        "kMessageChatCategoryInfoUpdateNotification", [this](const foundation::Notification&) { ++categoryPosts; }));
    observers_.push_back(foundation::NotificationCenter::defaultCenter().addObserver(
        "kMessageChatGroupMembersUpdateNotification", [this](const foundation::Notification&) { ++memberPosts; }));
  }
  void TearDown() override {
    observers_.clear();
    screen.reset();
    clock_.reset();
    photos::HeadlessPhotoPicker::reset();
    ChatScreenTest::TearDown();
  }

  // Pushes the screen and waits for the conversation candidates.
  void open(bool invite = false, std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>> members = {}) {
    screen = std::make_shared<Screen>();
    screen->isAddToGroup = invite;
    screen->groupId = invite ? 8001 : 0;
    screen->members = std::move(members);
    nav_->pushViewController(screen, false);
    window_->layoutIfNeeded();
    ASSERT_TRUE(waitFor([&] { return !screen->rows().empty(); })) << "no conversation candidates";
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& c : screen->rows()) out.push_back(c->name);
    return out;
  }
  std::vector<std::int64_t> marks() const {
    std::vector<std::int64_t> out;
    for (const auto& c : screen->rows()) out.push_back(c->u_type);
    return out;
  }
  void tap(const std::string& name) {
    const auto list = names();
    const auto it = std::find(list.begin(), list.end(), name);
    ASSERT_NE(it, list.end()) << name;
    screen->didSelectRowAtIndexPath(*screen->tableView(), ui::IndexPath::forRow(it - list.begin(), 0));
  }
  // Types the text and presses Search; waits for the answer.
  void search(const std::string& text) {
    const auto before = control().requests(text.empty() ? "/chat/chatList" : "/chat/searchUser").size();
    auto field = screen->searchView->field;
    field->setText(text);
    field->beginEditing();
    field->returnKey();
    field->endEditing();
    ASSERT_TRUE(waitFor([&] {
      return control().requests(text.empty() ? "/chat/chatList" : "/chat/searchUser").size() > before &&
             !ui::RefreshHeader::of(*screen->tableView())->isRefreshing() &&
             !ui::LoadMoreFooter::of(*screen->tableView())->isRefreshing();
    }));
    pause(0.2);  // the answer's completion
  }
  void confirm() { screen->bottomView->confirmButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside); }
  std::string hudText() const { return testsupport::hudText(*screen->view()); }
  void shot(const std::string& name) {
    window_->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath(name).string(), 2)) << name;
  }
  static std::shared_ptr<OVIMTeamMemberInfoModel> member(std::int64_t imUserId) {
    auto m = std::make_shared<OVIMTeamMemberInfoModel>();
    m->imUserId = imUserId;
    return m;
  }

  std::shared_ptr<Screen> screen;
  std::optional<testsupport::ScopedManualClock> clock_;
  std::vector<foundation::NotificationCenter::Token> observers_;
  int categoryPosts = 0, memberPosts = 0;
};

TEST_F(StartGroupChatTest, ConversationPartnersAreCandidatesAndConfirmNeedsAChoice) {
  open();
  EXPECT_EQ(screen->title(), OVLocalizedString("Message_Start_Group"));
  EXPECT_EQ(names(), (std::vector<std::string>{"trader"})) << "the group conversation is no candidate";
  const json::object asked = lastRequest("/chat/chatList").at("params").as_object();
  EXPECT_EQ(asked.at("imUserId"), "900001");
  EXPECT_FALSE(asked.contains("chatCategoryId"));
  auto button = screen->bottomView->confirmButton;
  EXPECT_FALSE(button->isEnabled());
  shot("group-create-empty.png");
  tap("trader");
  EXPECT_EQ(marks(), (std::vector<std::int64_t>{1}));
  EXPECT_TRUE(button->isEnabled());
  tap("trader");
  EXPECT_EQ(marks(), (std::vector<std::int64_t>{0}));
  EXPECT_FALSE(button->isEnabled());
  EXPECT_TRUE(screen->selectedMembers.empty());
}

TEST_F(StartGroupChatTest, SearchPagesByTwentyAndTheChosenFollowBackToTheChats) {
  open();
  search("desk");
  ASSERT_EQ(screen->rows().size(), 20u);
  auto footer = ui::LoadMoreFooter::of(*screen->tableView());
  EXPECT_NE(footer->state(), ui::RefreshState::NoMoreData) << "a full page may have more behind it";
  footer->beginRefreshing();
  ASSERT_TRUE(waitFor([&] { return control().requests("/chat/searchUser").size() == 2 && !footer->isRefreshing(); }));
  const json::object asked = lastRequest("/chat/searchUser").at("params").as_object();
  EXPECT_EQ(asked.at("pageNo"), "2");
  EXPECT_EQ(asked.at("pageSize"), "20");
  EXPECT_EQ(asked.at("keywords"), "desk");
  EXPECT_EQ(footer->state(), ui::RefreshState::NoMoreData) << "the empty next page ends it";
  EXPECT_EQ(screen->rows().size(), 20u);

  search("desk");
  tap("Aiko Desk");
  tap("Ben Desk");
  shot("group-create-search.png");
  tap("Ben Desk");
  EXPECT_EQ(names().size(), 19u) << "un-choosing a searched person who is no partner drops the row";
  search("");
  EXPECT_EQ(names(), (std::vector<std::string>{"Aiko Desk", "trader"}));
  EXPECT_EQ(marks(), (std::vector<std::int64_t>{1, 0}));
  tap("Aiko Desk");
  EXPECT_EQ(names(), (std::vector<std::string>{"trader"}));

  // The user's own identity is never offered.
  search("demo");
  EXPECT_EQ(names(), (std::vector<std::string>{"demoleaver"}));
}

TEST_F(StartGroupChatTest, InviteModeGreysMembersAndEmptiesTheChoiceAfterSuccess) {
  open(true, {member(900002), member(930001)});
  EXPECT_EQ(screen->title(), OVLocalizedString("Chat_Group_Member_Invite"));
  EXPECT_FALSE(screen->topView);
  EXPECT_EQ(marks(), (std::vector<std::int64_t>{2}));
  tap("trader");
  EXPECT_EQ(marks(), (std::vector<std::int64_t>{2})) << "a member cannot be chosen";
  EXPECT_FALSE(screen->bottomView->confirmButton->isEnabled());
  search("desk");
  EXPECT_EQ(marks().front(), 2) << "members are grey among search results too";
  tap("Ben Desk");
  tap("Chen Desk");
  shot("group-invite.png");
  confirm();
  ASSERT_TRUE(waitFor([&] { return hudText() == OVLocalizedString("Chat_Members_Added_Toast"); }));
  const json::object sent = lastRequest("/chat/group/addMember").at("params").as_object();
  EXPECT_EQ(sent.at("groupId"), "8001");
  EXPECT_EQ(sent.at("imUserId"), "900001");
  EXPECT_EQ(sent.at("groupUserList"),
            (json::array{json::object{{"imUserId", 930002}, {"userId", 30002}},
                         json::object{{"imUserId", 930003}, {"userId", 30003}}}));
  EXPECT_EQ(memberPosts, 1);
  EXPECT_EQ(categoryPosts, 0);
  EXPECT_TRUE(screen->selectedMembers.empty());
  EXPECT_FALSE(screen->bottomView->confirmButton->isEnabled());
  const auto after = marks();
  EXPECT_EQ(std::count(after.begin(), after.end(), 1), 0) << "the choice is gone from the rows too";
  EXPECT_EQ(nav_->topViewController(), screen) << "the screen stays";
}

TEST_F(StartGroupChatTest, AnEmptyNameSendsNothing) {
  open();
  tap("trader");
  confirm();
  EXPECT_EQ(hudText(), OVLocalizedString("Chat_Input_Group_Name"));
  pause(0.3);
  EXPECT_TRUE(control().requests("/common/upload").empty());
  EXPECT_TRUE(control().requests("/chat/group/create").empty());
}

TEST_F(StartGroupChatTest, WithoutAPickedPhotoTheComposedOneIsUploadedThenTheGroupCreated) {
  open();
  ASSERT_FALSE(screen->rows().empty());
  const std::string traderPhoto = screen->rows().front()->profilePhoto;
  ASSERT_FALSE(traderPhoto.empty()) << "the chat partner has a photo";
  screen->field->setText("Weekend");
  tap("trader");
  search("desk");
  tap("Aiko Desk");
  tap("Ben Desk");
  pause(0.3);  // the photos of the rows and the bar
  shot("group-create-filled.png");
  confirm();
  ASSERT_TRUE(waitFor([&] { return hudText() == OVLocalizedString("Chat_Group_Created_Toast"); }));

  const auto uploads = control().requests("/common/upload");
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0].at("params").at("uploadType"), "IM_PROFILE_PHOTO");
  const json::object sent = lastRequest("/chat/group/create");
  EXPECT_TRUE(sent.at("contentType").as_string().starts_with("application/json"));
  const auto& params = sent.at("params").as_object();
  EXPECT_EQ(params.at("name"), "Weekend");
  EXPECT_EQ(params.at("imUserId"), 900001);
  EXPECT_EQ(params.at("autoGroupProfilePhoto"), true);
  EXPECT_EQ(params.at("groupProfilePhoto").as_string(), screen->imageUrl);
  EXPECT_EQ(params.at("groupUserList"),
            (json::array{json::object{{"imUserId", 900002}, {"userId", 10002}},
                         json::object{{"imUserId", 930001}, {"userId", 30001}},
                         json::object{{"imUserId", 930002}, {"userId", 30002}}}))
      << "in choice order, the creator not among them";

  // The photo: the own behind, the first chosen with a photo in front.
  ui::ImagePtr own, first;
  OVImageDownloader::sharedDownloader().downloadImageWithURL(OVCustomerManager::sharedManager().user()->profilePhoto,
                                                             [&](ui::ImagePtr image) { own = std::move(image); });
  OVImageDownloader::sharedDownloader().downloadImageWithURL(traderPhoto,
                                                             [&](ui::ImagePtr image) { first = std::move(image); });
  ASSERT_TRUE(waitFor([&] { return own != nullptr && first != nullptr; }));
  const auto expected = OVIMTools::createDefaultGroupImageWithImage1(own, first);
  const auto shown = screen->imageButton->backgroundImageForState(ui::ControlStateNormal);
  ASSERT_TRUE(shown);
  for (auto [x, y] : {std::pair{10.0, 10.0}, {40.0, 40.0}, {25.0, 25.0}})
    EXPECT_EQ(shown->pixel(int(x * shown->scale()), int(y * shown->scale())),
              expected->pixel(int(x * expected->scale()), int(y * expected->scale())))
        << x << "," << y;

  EXPECT_EQ(categoryPosts, 1);
  EXPECT_EQ(nav_->topViewController(), screen);
  clock_->advance(0.49);
  EXPECT_EQ(nav_->topViewController(), screen);
  clock_->advance(0.02);
  foundation::RunLoop::main().runUntil([&] { return nav_->topViewController() == root_; }, 2);
  EXPECT_EQ(nav_->topViewController(), root_) << "popped half a second later";

  // The group is in the inbox with its photo, and its chat opens on the creation line.
  const OVResponse chats = answer([](OVCompletionClosure d) {
    return OVIMNetService::getChatListWithModelClass(OVModelClass::of<OVIMListModel>(), "", "900001", d);
  });
  std::shared_ptr<OVIMListModel> weekend;
  for (const auto& c : chats.models<OVIMListModel>())
    if (c->name == "Weekend") weekend = c;
  ASSERT_TRUE(weekend);
  EXPECT_TRUE(weekend->u_isGroup());
  EXPECT_EQ(weekend->profilePhoto, params.at("groupProfilePhoto").as_string());
  ui::ImagePtr stored;
  OVImageDownloader::sharedDownloader().downloadImageWithURL(weekend->profilePhoto,
                                                             [&](ui::ImagePtr image) { stored = std::move(image); });
  ASSERT_TRUE(waitFor([&] { return stored != nullptr; })) << "the back end serves the composed photo";
  EXPECT_EQ(stored->pixelWidth(), shown->pixelWidth());
  const OVResponse history = answer([&](OVCompletionClosure d) {
    return OVIMNetService::getHistoryMessageListWithModelClass(OVModelClass::of<OVIMMessageDataModel>(),
                                                               std::to_string(weekend->chatId), 20, -1, d);
  });
  const auto lines = history.models<OVIMMessageDataModel>();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->fileType, "GROUP_CREATED");
}

TEST_F(StartGroupChatTest, APickedPhotoIsSentAsItIsAndAFailedUploadCreatesNothing) {
  open();
  screen->field->setText("   ");
  tap("trader");
  control().fault({{"path", "/common/upload"}, {"code", 500}, {"msg", "storage is full"}});
  confirm();
  ASSERT_TRUE(waitFor([&] { return hudText() == "storage is full"; }));
  pause(0.3);
  EXPECT_TRUE(control().requests("/chat/group/create").empty());
  EXPECT_TRUE(screen->imageUrl.empty());
  control().clearFaults();

  testsupport::TemporaryFolder folder;
  const auto file = folder.path() / "pick.png";
  ASSERT_TRUE(testsupport::solidImage(120, 120, 0xFF3FA060)->writePng(file.string()));
  photos::HeadlessPhotoPicker::queueChoice({file});
  screen->imageButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return !screen->imageUrl.empty(); }));
  EXPECT_TRUE(screen->imageButton->backgroundImageForState(ui::ControlStateNormal)) << "shown at once";
  const auto uploads = control().requests("/common/upload").size();
  shot("group-create-picked.png");
  confirm();
  ASSERT_TRUE(waitFor([&] { return !control().requests("/chat/group/create").empty(); }));
  EXPECT_EQ(control().requests("/common/upload").size(), uploads) << "nothing composed";
  const json::object params = lastRequest("/chat/group/create").at("params").as_object();
  EXPECT_EQ(params.at("groupProfilePhoto").as_string(), screen->imageUrl);
  EXPECT_EQ(params.at("autoGroupProfilePhoto"), false);
  EXPECT_EQ(params.at("name"), "   ") << "sent as typed";
}

TEST_F(StartGroupChatTest, ARefusedCreationKeepsTheChoiceAndALateAnswerChangesNothing) {
  open();
  screen->field->setText("Weekend");
  screen->imageUrl = "http://127.0.0.1:1/files/g.jpg";
  tap("trader");
  control().fault({{"path", "/chat/group/create"}, {"code", 400}, {"msg", "too many groups"}});
  confirm();
  ASSERT_TRUE(waitFor([&] { return hudText() == "too many groups"; }));
  EXPECT_EQ(screen->selectedMembers.size(), 1u);
  EXPECT_EQ(categoryPosts, 0);
  control().clearFaults();

  // Closed while the request runs: the answer is ignored.
  control().fault({{"path", "/chat/group/create"}, {"hold", true}});
  confirm();
  std::weak_ptr<Screen> gone = screen;
  nav_->popViewController(false);
  screen.reset();
  releaseWhenHeld("/chat/group/create");
  pause(0.5);
  clock_->advance(1);
  EXPECT_EQ(categoryPosts, 0);
  EXPECT_EQ(nav_->topViewController(), root_);
  EXPECT_FALSE(ui::ProgressHUD::forView(*root_->view())) << "no HUD on another screen";
  EXPECT_TRUE(gone.expired());
}

}  // namespace
}  // namespace resttest
