// The notification records as the message centre's answers map onto them: the message id's two
// keys, and a type without messages.
#include "ADVISORY/ML/OVAdvisoryListModel.h"
#include "ADVISORY/ML/OVAdvisoryTypeModel.h"

#include "Foundation/ModelMapping.h"

#include <gtest/gtest.h>

namespace {

TEST(OVAdvisoryListModelMapping, TheIdComesFromIdElseIdField) {
  struct Case {
    const char* json;
    std::int64_t id;
  };
  const Case cases[] = {
      {R"({"id":17})", 17}, {R"({"idField":17})", 17}, {R"({"id":17,"idField":4})", 17}, {R"({"id":null,"idField":4})", 4}, {R"({})", 0}};
  for (const Case& c : cases) {
    const auto m = foundation::modelFromJsonText<OVAdvisoryListModel>(c.json);
    ASSERT_TRUE(m) << c.json;
    EXPECT_EQ(m->idField, c.id) << c.json;
  }
  const auto m = foundation::modelFromJsonText<OVAdvisoryListModel>(
      R"({"id":3,"title":"T","content":"C","link":"vuvuz://orv/app/main","time":1700000000123})");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->title, "T");
  EXPECT_EQ(m->link, "vuvuz://orv/app/main");
  EXPECT_DOUBLE_EQ(m->time, 1700000000123.0);
}

TEST(OVAdvisoryTypeModelMapping, ATypeWithoutMessagesHasNoTime) {
  const auto t = foundation::modelFromJsonText<OVAdvisoryTypeModel>(
      R"({"typeCode":"BONUS","typeDesc":"Bonus","unreadCount":0,"switchStatus":"DISABLE"})");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->time, 0);
  EXPECT_EQ(t->latestMessageContent, "");
  EXPECT_EQ(t->switchStatus, "DISABLE");
}

}  // namespace
