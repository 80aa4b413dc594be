#include "CHAT/ML/DATA/OVIMMessageDataModel.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "CHAT/ML/DATA/OVIMMessagePayloadModels.h"
#include "CHAT/ML/IM/OVAdvisoryFrame.h"
#include "Foundation/JsonLiteralParser.h"
#include "Foundation/ModelMapping.h"
#include "NETWORK/OVModelClass.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "support/TemporaryDataRoot.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

std::optional<OVIMMessageDataModel> map(std::string_view json) {
  return foundation::modelFromJsonText<OVIMMessageDataModel>(json);
}

constexpr std::string_view kPushed = R"({
  "imUserIdTo": 9223372036854775807, "userIdFrom": 1234567890123456789, "chatId": "9007199254740993",
  "groupId": 0, "id": 1730000000000000123, "userIdTo": -42, "imUserIdFrom": "4611686018427387904",
  "content": "hi \"there\"", "fileType": "IMAGE", "fileUrl": "https://files/x.png",
  "quoteMessage": "", "imUserFromNickname": "Ann", "imUserFromProfilePhoto": "https://files/a.png",
  "messageAckStatus": "READ", "sendTime": 1730000000123, "extension": "", "imageWidth": 640,
  "imageHeight": "480.5", "audioDuration": 0, "unknownKey": {"nested": true}
})";

TEST(OVIMMessageDataModelMapping, KeepsEveryWireFieldAndAll64BitsOfIds) {
  const auto m = map(kPushed);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->imUserIdTo, INT64_MAX);
  EXPECT_EQ(m->userIdFrom, 1234567890123456789);
  EXPECT_EQ(m->chatId, 9007199254740993);  // not representable as a double
  EXPECT_EQ(m->groupId, 0);
  EXPECT_EQ(m->id, "1730000000000000123");
  EXPECT_EQ(m->userIdTo, -42);
  EXPECT_EQ(m->imUserIdFrom, 4611686018427387904);
  EXPECT_EQ(m->content, "hi \"there\"");
  EXPECT_EQ(m->fileType, "IMAGE");
  EXPECT_EQ(m->fileUrl, "https://files/x.png");
  EXPECT_EQ(m->imUserFromNickname, "Ann");
  EXPECT_EQ(m->imUserFromProfilePhoto, "https://files/a.png");
  EXPECT_EQ(m->messageAckStatus, "READ");
  EXPECT_EQ(m->sendTime, 1730000000123.0);
  EXPECT_EQ(m->imageWidth, 640);
  EXPECT_EQ(m->imageHeight, 480.5);

  // Written back, identifiers are numbers and the text maps to the same message.
  const auto json = boost::json::parse(m->toJsonString()).as_object();
  EXPECT_EQ(json.size(), 19u);
  EXPECT_TRUE(json.at("chatId").is_int64());
  EXPECT_EQ(json.at("chatId").as_int64(), 9007199254740993);
  EXPECT_TRUE(json.at("id").is_string());
  const auto again = map(m->toJsonString());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->toJsonString(), m->toJsonString());
}

TEST(OVIMMessageDataModelMapping, LenientAboutKindsAndDefaultsTheType) {
  struct Case {
    const char* json;
    std::int64_t chatId;
    std::string fileType;
  };
  const Case cases[] = {
      {R"({})", 0, "TEXT"},
      {R"({"fileType": null, "chatId": null})", 0, "TEXT"},
      {R"({"chatId": "12x"})", 0, "TEXT"},
      {R"({"chatId": "18446744073709551615"})", 0, "TEXT"},
      {R"({"chatId": 18446744073709551615})", 0, "TEXT"},
      {R"({"chatId": 1.5})", 0, "TEXT"},
      {R"({"chatId": 3.0, "fileType": "AUDIO"})", 3, "AUDIO"},
      {R"({"chatId": true, "fileType": 7})", 0, "7"},
      {R"({"chatId": [1], "fileType": {"a": 1}})", 0, "TEXT"},
      {R"({"chatId": "3.0", "fileType": 1.50})", 0, "1.50"},
      {R"({"chatId": "1e3", "fileType": 1e-5})", 0, "1e-5"},
      {R"({"chatId": 1e3, "fileType": ""})", 1000, ""},
      {R"({"chatId": -9223372036854775808})", INT64_MIN, "TEXT"},
      {R"({"chatId": 9223372036854775808.0})", 0, "TEXT"},
  };
  for (const auto& c : cases) {
    const auto m = map(c.json);
    ASSERT_TRUE(m) << c.json;
    EXPECT_EQ(m->chatId, c.chatId) << c.json;
    EXPECT_EQ(m->fileType, c.fileType) << c.json;
  }
  for (const char* notAMessage : {"[]", "\"text\"", "42", "null", "{\"id\": ", ""})
    EXPECT_FALSE(map(notAMessage)) << notAMessage;

  OVIMMessageDataModel m;
  m.setFileType("IMAGE");
  m.setFileType(std::nullopt);
  EXPECT_EQ(m.fileType, "TEXT");
}

TEST(OVIMMessageDataModelMapping, IdentifiersStayWholeOnEveryPath) {
  // A service answer names the model class; a page maps through it.
  auto page = foundation::parseJson(R"([
    {"id": 1730000000000000123, "chatId": 9007199254740993, "imUserIdFrom": 2.5, "userIdTo": false,
     "sendTime": "nan", "imageWidth": "inf", "imageHeight": "-infinity", "audioDuration": "1.25"},
    {"id": "m2", "chatId": "12", "groupId": "0x10"}
  ])");
  ASSERT_TRUE(page) << page.error;
  const auto mapped = OVModelClass::of<OVIMMessageDataModel>().map(page.document->root(), &page.document->literals());
  const auto messages = OVModelClass::modelsOf<OVIMMessageDataModel>(mapped);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0]->id, "1730000000000000123");
  EXPECT_EQ(messages[0]->chatId, 9007199254740993);
  EXPECT_EQ(messages[0]->imUserIdFrom, 0) << "a fraction names no chat identity";
  EXPECT_EQ(messages[0]->userIdTo, 0);
  EXPECT_EQ(messages[0]->sendTime, 0) << "the table filters and orders by the send time";
  EXPECT_EQ(messages[0]->imageWidth, 0);
  EXPECT_EQ(messages[0]->imageHeight, 0);
  EXPECT_EQ(messages[0]->audioDuration, 1.25);
  EXPECT_EQ(messages[1]->chatId, 12);
  EXPECT_EQ(messages[1]->groupId, 0);

  struct Case {
    const char* json;
    std::int64_t chatId, imUserIdTo, userIdTo;
  };
  const Case acks[] = {
      {R"({"chatId": "9007199254740993", "imUserIdTo": 4611686018427387904, "userIdTo": -7})", 9007199254740993,
       4611686018427387904, -7},
      {R"({"chatId": 1.5, "imUserIdTo": true, "userIdTo": "7 "})", 0, 0, 0},
      {R"({"chatId": 18446744073709551615, "imUserIdTo": null, "userIdTo": 8.0})", 0, 0, 8},
  };
  for (const auto& c : acks) {
    const auto ack = foundation::modelFromJsonText<OVIMReadAckModel>(c.json);
    ASSERT_TRUE(ack) << c.json;
    EXPECT_EQ(ack->chatId, c.chatId) << c.json;
    EXPECT_EQ(ack->imUserIdTo, c.imUserIdTo) << c.json;
    EXPECT_EQ(ack->userIdTo, c.userIdTo) << c.json;
  }
}

TEST(OVIMMessageDataModelDerived, PreviewReadFlagAndSender) {
  OVSetLocalizedStringsStandIn({{"Chat_Image_Description", "[Image]"},
                                {"Chat_Audio_Description", "[Voice]"},
                                {"Chat_Video_Description", "[Video]"}});
  struct Case {
    const char* fileType;
    const char* content;
    const char* preview;
  };
  const Case cases[] = {
      {"TEXT", "hello", "hello"}, {"TEXT", "", "..."},         {"IMAGE", "ignored", "[Image]"},
      {"AUDIO", "", "[Voice]"},   {"GROUP_CREATED", "", "..."}, {"QUOTE", "q", "q"},
      {"VIDEO", "", "[Video]"},
  };
  for (const auto& c : cases) {
    OVIMMessageDataModel m;
    m.fileType = c.fileType;
    m.content = c.content;
    EXPECT_EQ(m.u_quote_content(), c.preview) << c.fileType;
  }

  OVIMMessageDataModel m;
  for (const auto& [status, read] : {std::pair{"READ", true}, {"read", false}, {"", false}, {"UNREAD", false}}) {
    m.messageAckStatus = status;
    EXPECT_EQ(m.u_hasRead(), read) << status;
  }

  testsupport::TemporaryDataRoot root;
  auto signInAs = [](std::int64_t imUserId) {
    auto user = std::make_shared<OVCustomerModel>();
    user->imUserInfo = std::make_shared<OVIMImUserInfoModel>();
    user->imUserInfo->imUserId = imUserId;
    OVCustomerManager::sharedManager().updateUserInfo(user);
  };
  m.imUserIdFrom = 77;
  signInAs(77);
  EXPECT_TRUE(m.u_isSender());
  signInAs(78);
  EXPECT_FALSE(m.u_isSender());
  OVCustomerManager::sharedManager().updateUserInfo(nullptr);
  m.imUserIdFrom = 0;
  EXPECT_FALSE(m.u_isSender()) << "without a chat identity no message is the user's";
}

TEST(OVIMMessageDataModelDerived, DisplayMessageAndCachedLayout) {
  OVIMMessageDataModel m;
  m.imUserIdFrom = 5;
  m.imUserIdTo = 6;
  m.sendTime = 1999;
  m.content = "text";
  m.fileType = "IMAGE";
  m.fileUrl = "u";
  m.imageWidth = 3;
  const auto advisory = m.message();
  EXPECT_EQ(advisory->from, "5");
  EXPECT_EQ(advisory->to, "6");
  EXPECT_EQ(advisory->messageId, "1999");
  EXPECT_EQ(advisory->date, 1);
  EXPECT_EQ(advisory->type, "IMAGE");  // an empty quote keeps the message's own type
  EXPECT_EQ(advisory->deliveryState, 2);
  m.quoteMessage = "{}";
  EXPECT_EQ(m.message()->type, "QUOTE");

  const auto frame = m.messageFrame();
  EXPECT_EQ(frame->model()->mediaPath, "u");
  EXPECT_EQ(frame->model()->imageWidth, 3);
  EXPECT_EQ(m.messageFrame(), frame);
  m.setMessageFrame(nullptr);
  EXPECT_NE(m.messageFrame(), frame);
}

TEST(OVIMMessageDataModelDerived, EachWireTypeIsDrawnAsItsKindAndAVideoAsTheVideoRow) {
  struct Case {
    const char* fileType;
    const char* quote;
    const char* shown;
  };
  const Case cases[] = {
      {"TEXT", "", "TEXT"},
      {"IMAGE", "", "IMAGE"},
      {"AUDIO", "", "AUDIO"},
      {"VIDEO", "", "NQVideo"},
      {"VIDEO", "{}", "QUOTE"},
      {"video", "", "video"},  // codes are exact: an unknown one shows as text
      {"NQVideo", "", "NQVideo"},
      {"GROUP_CREATED", "", "GROUP_CREATED"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    OVIMMessageDataModel m;
    m.fileType = c.fileType;
    m.quoteMessage = c.quote;
    EXPECT_EQ(m.u_displayType(), c.shown) << c.fileType << " " << c.quote;
    EXPECT_EQ(m.message()->type, c.shown) << c.fileType << " " << c.quote;
  }

  // A video row is placed from the video's own estimate, which its layout then keeps.
  OVIMMessageDataModel video;
  video.fileType = "VIDEO";
  video.fileUrl = "https://files/v.mp4";
  video.imageWidth = 320;
  video.imageHeight = 240;
  const double estimate = video.estimatedCellHight();
  const auto frame = video.messageFrame();
  EXPECT_GT(frame->picViewF().size.height, 0) << "a cover frame";
  EXPECT_DOUBLE_EQ(estimate, frame->cellHight);
}

std::string invite(int count, int listed) {
  boost::json::array list;
  for (int i = 1; i <= listed; ++i) list.push_back(boost::json::object{{"nickname", "n" + std::to_string(i)}});
  return boost::json::serialize(boost::json::object{
      {"inviter", {{"nickname", "Boss"}}}, {"inviteesInfoList", list}, {"inviteesCount", count}});
}

TEST(OVIMMessageDataModelDerived, GroupSystemLines) {
  OVSetLocalizedStringsStandIn({{"Chat_Group_Create_String", "%@ created %@"},
                                {"Chat_Group_Invite_String3", "%@ invited %@"},
                                {"Chat_Group_Invite_String4", "%@ invited %@ and %ld people"}});
  struct Case {
    const char* name;
    const char* fileType;
    std::string extension;
    std::string text;
    std::vector<OVIMSystemLine::Range> highlighted;
  };
  // Each name sits in an isolate (3 bytes on each side), so a right-to-left mark in one cannot carry
  // the fixed words or the other name along.
  const auto iso = [](const std::string& text) { return "\xE2\x81\xA8" + text + "\xE2\x81\xA9"; };
  const std::string rlo = "\xE2\x80\xAE";  // a right-to-left override
  const Case cases[] = {
      {"created", "GROUP_CREATED", R"({"creatorNickname":"Al","groupName":"Al's Al"})",
       iso("Al") + " created " + iso("Al's Al"), {{3, 2}, {20, 2}, {25, 2}}},
      {"a creator with an override", "GROUP_CREATED", R"({"creatorNickname":"\u202Eevil","groupName":"G"})",
       iso(rlo + "evil") + " created " + iso("G"), {{3, 7}}},
      {"six invited: all names", "GROUP_MEMBER_INVITED", invite(6, 6), iso("Boss") + " invited " + iso("n1,n2,n3,n4,n5,n6"),
       {{22, 17}}},
      {"seven: first six and the count", "GROUP_MEMBER_INVITED", invite(7, 7),
       iso("Boss") + " invited " + iso("n1,n2,n3,n4,n5,n6") + " and 7 people", {{22, 17}}},
      {"nine with four listed", "GROUP_MEMBER_INVITED", invite(9, 4),
       iso("Boss") + " invited " + iso("n1,n2,n3,n4") + " and 9 people", {{22, 11}}},
      {"no inviter", "GROUP_MEMBER_INVITED", R"({"inviteesInfoList":[{"nickname":"x"}],"inviteesCount":1})",
       " invited " + iso("x"), {{12, 1}}},
      {"empty names highlight nothing", "GROUP_CREATED", R"({"groupName":"G"})", " created " + iso("G"), {}},
      {"extension that is not JSON", "GROUP_CREATED", "{oops", "", {}},
      {"extension that is not an object", "GROUP_MEMBER_INVITED", "[1,2]", "", {}},
      {"other types have no line", "TEXT", R"({"creatorNickname":"Al"})", "", {}},
      {"empty extension", "GROUP_CREATED", "", "", {}},
  };
  for (const auto& c : cases) {
    OVIMMessageDataModel m;
    m.fileType = c.fileType;
    m.extension = c.extension;
    const OVIMSystemLine line = m.u_extension_attr();
    EXPECT_EQ(line.text, c.text) << c.name;
    EXPECT_EQ(line.mainColorRanges, c.highlighted) << c.name;
    EXPECT_EQ(line.colorHex, "767B84");
    EXPECT_EQ(line.fontSize, 14);
  }
  OVSetLocalizedStringsStandIn({});
}

}  // namespace
