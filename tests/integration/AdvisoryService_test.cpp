// The message centre's service against the simulated back end: what each call sends, and the demo
// user's notification types, announcement summary, pages of system messages and unread counts.
#include "RestFixture.h"

#include <chrono>

#include "ADVISORY/API/OVAdvisoryNetwork.h"
#include "ADVISORY/ML/OVAdvisoryListModel.h"
#include "ADVISORY/ML/OVAdvisoryTypeModel.h"
#include "ADVISORY/VW/OVAdvisoryTableViewCell.h"
#include "Foundation/ModelMapping.h"
#include "MARKETS/ML/OVMarketsWarningMessageModel.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/View.h"
#include "support/RenderPath.h"

namespace resttest {
namespace {

namespace json = boost::json;
using S = OVAdvisoryNetwork;

class AdvisoryServiceTest : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    OVSetLocalizedStringsStandIn({});  // the rows are rendered with the shipped texts
    logIn();
  }
  static OVModelClass types() { return OVModelClass::of<OVAdvisoryTypeModel>(); }
  static OVModelClass messages() { return OVModelClass::of<OVAdvisoryListModel>(); }
};

TEST_F(AdvisoryServiceTest, EachCallIsAGetWithItsQuery) {
  struct Case {
    const char* path;
    std::function<QDLTask(OVCompletionClosure)> send;
    json::object params;
  };
  const Case cases[] = {
      {"/front/message/type", [](auto d) { return S::getMessageTypeListWithModelClass(types(), d); }, {}},
      {"/front/message/notice/info", [](auto d) { return S::getNoticeInfoWithModelClass(types(), d); }, {}},
      {"/front/message/list", [](auto d) { return S::getMessageListWithType("SYSTEM", 2, 20, messages(), d); },
       {{"pageNo", "2"}, {"pageSize", "20"}, {"type", "SYSTEM"}}},
      {"/front/message/list", [](auto d) { return S::getMessageListWithType(std::nullopt, 1, 20, messages(), d); },
       {{"pageNo", "1"}, {"pageSize", "20"}, {"type", ""}}},
      {"/front/message/notice/list", [](auto d) { return S::getNoticeListWithPageNo(1, 20, messages(), d); },
       {{"pageNo", "1"}, {"pageSize", "20"}}},
      {"/front/message/notice/unread", [](auto d) { return S::getNoticeUnreadCountWithModelClass(std::nullopt, d); }, {}},
      {"/front/message/unread", [](auto d) { return S::checkHasUnReadMessageWithModelClass(std::nullopt, d); }, {}},
  };
  for (const Case& c : cases) {
    answer(c.send);
    const json::object seen = lastRequest(c.path);
    EXPECT_EQ(seen.at("method"), "GET") << c.path;
    EXPECT_EQ(seen.at("params"), c.params) << c.path << ": " << json::serialize(seen.at("params"));
  }
}

TEST_F(AdvisoryServiceTest, TheDemoUserReadsTheTypesAndPagesOfSystemMessages) {
  const OVResponse listed = answer([](auto d) { return S::getMessageTypeListWithModelClass(types(), d); });
  ASSERT_EQ(listed.responseCode, 200) << listed.responseMessage;
  const auto all = listed.models<OVAdvisoryTypeModel>();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->typeCode, "SYSTEM");
  EXPECT_EQ(all[0]->unreadCount, 2);
  EXPECT_GT(all[0]->time, 1e12) << "milliseconds";
  EXPECT_EQ(all[2]->typeCode, "BONUS");
  const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count() * 1000;
  EXPECT_NEAR(all[2]->time, now - 24 * 3600 * 1000.0, 3600 * 1000.0) << "the newest bonus message, a day old";
  const auto alert = foundation::modelFromJsonText<OVMarketsWarningMessageModel>(all[1]->latestMessageContent);
  ASSERT_TRUE(alert) << "the price alerts' newest is a fired alert's JSON";
  EXPECT_EQ(alert->askPrice, "1.08623");
  EXPECT_EQ(alert->triggerPrice, "1.08600");

  // The rows the message centre builds from them, one under the other.
  auto page = std::make_shared<ui::View>(ui::Rect{{0, 0}, {375, 72 * 4}});
  std::vector<std::shared_ptr<OVAdvisoryTableViewCell>> rows;
  for (std::size_t i = 0; i < all.size(); ++i) {
    auto row = all[i]->latestMessageContent.empty()
                   ? ui::ReusableView::create<OVAdvisoryCenterTableViewCell>(ui::TableViewCellStyle::Default,
                                                                             OVAdvisoryCenterTableViewCell::cellID())
                   : ui::ReusableView::create<OVAdvisoryTableViewCell>(ui::TableViewCellStyle::Default,
                                                                       OVAdvisoryTableViewCell::cellID());
    row->setFrame({{0, 72.0 * double(i)}, {375, 72}});
    row->setTypeModel(all[i]);
    page->addSubview(row);
    rows.push_back(row);
  }
  EXPECT_NE(rows[1]->subtitleLabel->text().find("1.08623"), std::string::npos);
  foundation::RunLoop::main().runUntil([] { return false; }, 0.5);  // the icons
  page->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*page, renderPath("advisory-type-rows.png").string(), 2));

  const OVResponse notice = answer([](auto d) { return S::getNoticeInfoWithModelClass(types(), d); });
  ASSERT_TRUE(notice.model<OVAdvisoryTypeModel>());
  EXPECT_EQ(notice.model<OVAdvisoryTypeModel>()->unreadCount, 1);
  EXPECT_EQ(notice.model<OVAdvisoryTypeModel>()->switchStatus, "ENABLE");

  const OVResponse first = answer([](auto d) { return S::getMessageListWithType("SYSTEM", 1, 20, messages(), d); });
  EXPECT_EQ(first.models<OVAdvisoryListModel>().size(), 20u);
  EXPECT_TRUE(first.haveNext);
  EXPECT_EQ(first.models<OVAdvisoryListModel>().front()->idField, 1001);
  const OVResponse second = answer([](auto d) { return S::getMessageListWithType("SYSTEM", 2, 20, messages(), d); });
  EXPECT_EQ(second.models<OVAdvisoryListModel>().size(), 5u);
  EXPECT_FALSE(second.haveNext);

  const OVResponse unread = answer([](auto d) { return S::getNoticeUnreadCountWithModelClass(std::nullopt, d); });
  EXPECT_EQ(unread.responseData, "1");
  const OVResponse any = answer([](auto d) { return S::getMessageListWithType(std::nullopt, 1, 20, messages(), d); });
  EXPECT_EQ(any.responseCode, 400) << "a list needs its type";
}

}  // namespace
}  // namespace resttest
