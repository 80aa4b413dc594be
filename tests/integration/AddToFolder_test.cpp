// Adding a conversation to folders against the simulated back end: the folders as seen from it,
// the sheet, one request for every folder ticked, and nothing sent when nothing is ticked.
// Rendered to $VUVUZ_RENDER_DIR.
#include "ChatScreenFixture.h"

#include "ADVISORY/VC/OVAdvisoryAddToFolderFlow.h"
#include "ADVISORY/VW/NEW/OVAdvisoryAddToGroupSheetView.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/ProgressHUD.h"
#include "support/HudText.h"
#include "support/ListedPopups.h"
#include "support/PresentedPopup.h"
#include "support/RenderPath.h"

namespace resttest {
namespace {

namespace json = boost::json;

class AddToFolderTest : public ChatScreenTest {
 protected:
  void TearDown() override {
    for (const auto& popup : testsupport::listedPopups<OVBasePopup>()) popup->ov_dismissPopup();
    waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); });
    testsupport::clearListedPopups();
    ChatScreenTest::TearDown();
  }
  std::shared_ptr<OVAdvisoryAddToGroupSheetView> openSheet() {
    OVAdvisoryAddChatsToFolders(root_, {7001}, [this](const auto& folders) { added = folders; });
    auto sheet = testsupport::presentedPopup<OVAdvisoryAddToGroupSheetView>();
    EXPECT_TRUE(sheet);
    return sheet;
  }
  void confirm(OVAdvisoryAddToGroupSheetView& sheet) {
    sheet.confirmButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    ASSERT_TRUE(waitFor([] { return testsupport::listedPopups<OVAdvisoryAddToGroupSheetView>().empty(); }));
  }
  std::string hudText() const { return testsupport::hudText(*root_->view()); }

  std::vector<std::shared_ptr<OVIMCategoryInfoModel>> added;
};

TEST_F(AddToFolderTest, TwoFoldersTickedGoInOneRequestAndHoldTheChat) {
  auto sheet = openSheet();
  ASSERT_TRUE(sheet);
  const json::object asked = lastRequest("/chat/chatCategory/info").at("params").as_object();
  EXPECT_EQ(asked.at("chatIds"), "7001");
  EXPECT_EQ(asked.at("imUserId"), "900001");
  ASSERT_EQ(sheet->actions.size(), 3u);
  sheet->didSelectRowAtIndexPath(*sheet->tableView, ui::IndexPath::forRow(0, 0));
  sheet->didSelectRowAtIndexPath(*sheet->tableView, ui::IndexPath::forRow(2, 0));
  window_->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath("add-to-folder-sheet-demo.png").string(), 2));
  confirm(*sheet);
  ASSERT_TRUE(waitFor([&] { return hudText() == OVLocalizedString("Chat_Group_Add_Success"); }));
  const auto sent = control().requests("/chat/chatCategory/addChat");
  ASSERT_EQ(sent.size(), 1u) << "one request for both folders";
  const json::object params = sent[0].at("params").as_object();
  EXPECT_EQ(params.at("chatCategoryIds"), "6001,6003");
  EXPECT_EQ(params.at("chatIds"), "7001");
  EXPECT_EQ(params.at("imUserId"), "900001");
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[1]->name, "Weekend traders");

  const OVResponse now = answer([](OVCompletionClosure d) {
    return OVIMNetService::getChatCategoryInfoWithModelClass(OVModelClass::of<OVIMCategoryInfoModel>(), "7001",
                                                             "900001", d);
  });
  const auto folders = now.models<OVIMCategoryInfoModel>();
  ASSERT_EQ(folders.size(), 3u);
  EXPECT_FALSE(folders[0]->canAdd) << "the back end's first folder holds it";
  EXPECT_TRUE(folders[1]->canAdd);
  EXPECT_FALSE(folders[2]->canAdd);
  EXPECT_EQ(folders[2]->chatCount, 1);
}

TEST_F(AddToFolderTest, TheAddingShowsTheLoadingHudUntilItsAnswerEvenARefusal) {
  auto sheet = openSheet();
  ASSERT_TRUE(sheet);
  sheet->didSelectRowAtIndexPath(*sheet->tableView, ui::IndexPath::forRow(2, 0));
  control().fault({{"path", "/chat/chatCategory/addChat"}, {"hold", true}, {"code", 500}, {"msg", "refused"}});
  confirm(*sheet);
  ASSERT_TRUE(waitFor([] { return control().requests("/chat/chatCategory/addChat").size() == 1; }));
  auto hud = ui::ProgressHUD::forView(*root_->view());
  ASSERT_TRUE(hud) << "the screen says it is adding";
  EXPECT_EQ(hud->mode(), ui::ProgressHUD::Mode::Indeterminate);
  releaseWhenHeld("/chat/chatCategory/addChat");
  ASSERT_TRUE(waitFor([&] { return !ui::ProgressHUD::forView(*root_->view()); }));
  EXPECT_TRUE(added.empty()) << "a refusal adds nothing";
}

TEST_F(AddToFolderTest, ConfirmWithNothingTickedClosesAndSendsNothing) {
  auto sheet = openSheet();
  ASSERT_TRUE(sheet);
  confirm(*sheet);
  pause(0.5);
  EXPECT_TRUE(control().requests("/chat/chatCategory/addChat").empty());
  EXPECT_EQ(hudText(), "") << "no success claimed";
  EXPECT_TRUE(added.empty());
}

}  // namespace
}  // namespace resttest
