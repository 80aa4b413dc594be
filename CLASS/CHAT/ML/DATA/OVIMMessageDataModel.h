#pragma once
// One chat message: as the server sends it in history pages, as the push delivers it, and as
// a row of the local message table (the nineteen wire fields are the stored columns; the
// derived values and the layout cache are not stored). Maps from JSON through its base, by
// field name. A plain value owned by whichever list or request holds it; used on the main thread.

#include <boost/describe.hpp>
#include <boost/json/object.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CHAT/ML/DATA/OVIMSystemLine.h"
#include "NETWORK/OVApplicationBaseModel.h"

struct OVAdvisory;
struct OVIMMessageModel;
struct OVAdvisoryFrame;

inline constexpr std::string_view kIMFileTypeText = "TEXT";
// A video message on the wire; the chat draws it as its video kind ("NQVideo").
inline constexpr std::string_view kIMFileTypeVideo = "VIDEO";

struct OVIMMessageDataModel : OVApplicationBaseModel {
  // Wire fields, in the server's order ---
  std::int64_t imUserIdTo = 0;
  std::int64_t userIdFrom = 0;
  std::int64_t chatId = 0;  // 0 before the conversation exists on the server
  std::int64_t groupId = 0;
  std::string id;  // server message id; empty until a send is answered
  std::int64_t userIdTo = 0;
  std::int64_t imUserIdFrom = 0;
  std::string content;
  std::string fileType{kIMFileTypeText};
  std::string fileUrl;
  std::string quoteMessage;  // JSON text of the quoted message, or empty
  std::string imUserFromNickname;
  std::string imUserFromProfilePhoto;
  std::string messageAckStatus;
  double sendTime = 0;  // milliseconds since 1970-01-01 UTC
  std::string extension;  // JSON text of a group system message's details
  double imageWidth = 0;
  double imageHeight = 0;
  double audioDuration = 0;  // seconds

  static constexpr std::string_view storeTableName = "OVIMMessageDataModel";
  static constexpr std::string_view storePrimaryKey = "id";
  // A chat opens on its newest rows before a time.
  static constexpr std::string_view storeIndex[] = {"chatId", "sendTime"};

  // An identifier that is no whole number keeps its default; so does a number that is not finite.
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;

  // Stores the code, or "TEXT" when given nothing.
  void setFileType(std::optional<std::string> code);

  // The local copy's state, never stored: 1 sending, 2 sent, 3 failed. History and pushed
  // messages are sent.
  int u_deliveryState = 2;

  // Derived values, computed on every read ---
  bool u_isSender() const;
  bool u_hasRead() const { return messageAckStatus == "READ"; }
  std::string u_quote_content() const;
  OVIMSystemLine u_extension_attr() const;

  // Display ---
  // The kind the chat draws: "QUOTE" for a message that quotes another, the video kind for a
  // wire video, else the wire code.
  std::string u_displayType() const;
  std::shared_ptr<OVAdvisory> message() const;
  std::shared_ptr<OVIMMessageModel> messageModel() const;
  // The cached layout, made on first read; setMessageFrame(nullptr) lays the message out again.
  std::shared_ptr<OVAdvisoryFrame> messageFrame() const;
  void setMessageFrame(std::shared_ptr<OVAdvisoryFrame> frame) { messageFrame_ = std::move(frame); }
  // The cached layout's row height, or an estimate from the message's kind while it has none
  // (laying out is left to when the row shows).
  double estimatedCellHight() const;

  // The nineteen wire fields as JSON text, identifiers as numbers.
  std::string toJsonString() const;

  // The open user's cached messages of a chat sent strictly before `before` (ms), newest
  // first, at most `count`; empty when no table is open.
  static std::vector<OVIMMessageDataModel> findWithChatId(std::int64_t chatId, double before, std::int64_t count);

 private:
  mutable std::shared_ptr<OVAdvisoryFrame> messageFrame_;
};

BOOST_DESCRIBE_STRUCT(OVIMMessageDataModel, (OVApplicationBaseModel),
                      (imUserIdTo, userIdFrom, chatId, groupId, id, userIdTo, imUserIdFrom, content, fileType,
                       fileUrl, quoteMessage, imUserFromNickname, imUserFromProfilePhoto, messageAckStatus, sendTime,
                       extension, imageWidth, imageHeight, audioDuration))
