#include "CHAT/API/OVIMNetService.h"

#include "CHAT/ML/DATA/OVIMListModel.h"
#include "USER/MANAGER/OVCustomerManager.h"

#include <cmath>
#include <utility>

namespace {

using ModelClass = OVIMNetService::ModelClass;

constexpr unsigned kEncryptedJson = 2;

std::string own() { return OVCustomerManager::sharedManager().imUserId(); }

// An id that names one chat or folder; "0" and none name none (a new chat, every conversation).
bool namesOne(const std::string& chatCategoryId) { return !chatCategoryId.empty() && chatCategoryId != "0"; }

std::int64_t flag(bool on) { return on ? 1 : 0; }

void putIfGiven(QDLParams& params, const char* key, const std::string& value) {
  if (!value.empty()) params[key] = value;
}

void putEvery(QDLParams& params, const std::optional<QDLParams>& extra) {
  if (!extra) return;
  for (const auto& [key, value] : *extra) params[key] = value;
}

// The history lists ask from the next whole millisecond; -1 (or no number) asks for the newest.
void putStartSendTime(QDLParams& params, double startSendTime) {
  if (startSendTime == OVIMNetService::kNoStartSendTime || !std::isfinite(startSendTime)) return;
  params["startSendTime"] = static_cast<std::int64_t>(std::ceil(startSendTime));
}

boost::json::array groupUsers(const std::vector<OVIMGroupUser>& users) {
  boost::json::array list;
  for (const auto& user : users) list.push_back(boost::json::object{{"imUserId", user.imUserId}, {"userId", user.userId}});
  return list;
}

QDLTask request(std::string_view path, QDLParams params, const std::string& method, const ModelClass& modelClass,
                OVCompletionClosure completion) {
  return OVBaseNetwork::doRequestWithUrl(OVBaseNetwork::urlWithSuffixPath(path), std::move(params), method, modelClass,
                                         std::move(completion));
}

QDLTask jsonRequest(std::string_view path, QDLParams params, OVCompletionClosure completion) {
  return OVBaseNetwork::doRequestWithUrlEncryptMethod(OVBaseNetwork::urlWithSuffixPath(path), std::move(params),
                                                      OVBaseNetwork::generateRequestHeader(), OVPOSTMODE, std::nullopt,
                                                      kEncryptedJson, std::move(completion));
}

}  // namespace

// Messages and history ---

QDLTask OVIMNetService::sendMessageWithChatId(const std::string& chatId, const std::string& chatType,
                                              const std::string& content, const std::string& fileType,
                                              const std::string& fileUrl, const std::string& imUserIdFrom,
                                              const std::string& imUserIdTo, const std::string& userIdTo,
                                              const std::string& groupId, const Extra& extra,
                                              OVCompletionClosure completion) {
  QDLParams params{{"chatType", chatType}, {"imUserIdFrom", imUserIdFrom}, {"fileType", fileType}};
  // The first message of a new private conversation goes without a chat id.
  if (namesOne(chatId)) params["chatId"] = chatId;
  putIfGiven(params, "content", content);
  putIfGiven(params, "fileUrl", fileUrl);
  if (chatType == kIMChatTypeGroup) {
    params["groupId"] = groupId;
  } else {
    params["imUserIdTo"] = imUserIdTo;
    params["userIdTo"] = userIdTo;
  }
  putEvery(params, extra);
  return request("/chat/sendMsg", std::move(params), OVPOSTMODE, std::nullopt, std::move(completion));
}

QDLTask OVIMNetService::batchSendMessageWithChatList(const std::vector<OVIMListModel>& chatList,
                                                     const std::string& chatCategoryId, const std::string& content,
                                                     const std::string& fileType, const std::string& fileUrl,
                                                     const std::string& imUserIdFrom, const std::string& userIdFrom,
                                                     std::int64_t receiveCount, const std::string& receiveNames,
                                                     const Extra& extra, OVCompletionClosure completion) {
  boost::json::array chats;
  for (const auto& chat : chatList)
    chats.push_back(boost::json::object{{"chatId", chat.chatId},
                                        {"chatType", kIMChatTypePrivate},
                                        {"imUserIdTo", chat.imUserIdTo},
                                        {"userIdTo", chat.userIdTo}});
  QDLParams params{{"chatList", std::move(chats)}, {"fileType", fileType},         {"imUserIdFrom", imUserIdFrom},
                   {"userIdFrom", userIdFrom},     {"receiveCount", receiveCount}, {"receiveNames", receiveNames}};
  if (namesOne(chatCategoryId)) params["chatCategoryId"] = chatCategoryId;
  putIfGiven(params, "content", content);
  putIfGiven(params, "fileUrl", fileUrl);
  putEvery(params, extra);
  return jsonRequest("/chat/sendMsg/batch", std::move(params), std::move(completion));
}

QDLTask OVIMNetService::getHistoryMessageWithModelClass(const ModelClass& modelClass, const std::string& chatId,
                                                        std::int64_t pageNo, std::int64_t pageSize,
                                                        OVCompletionClosure completion) {
  return request("/chat/getHistoryMessage", {{"chatId", chatId}, {"pageNo", pageNo}, {"pageSize", pageSize}}, OVGETMODE,
                 modelClass, std::move(completion));
}

QDLTask OVIMNetService::getHistoryMessageListWithModelClass(const ModelClass& modelClass, const std::string& chatId,
                                                            std::int64_t count, double startSendTime,
                                                            OVCompletionClosure completion) {
  QDLParams params{{"chatId", chatId}, {"count", count}};
  putStartSendTime(params, startSendTime);
  return request("/chat/getHistoryMessageList", std::move(params), OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVIMNetService::getHistoryMessageListReverseWithModelClass(const ModelClass& modelClass,
                                                                   const std::string& chatId, std::int64_t count,
                                                                   double startSendTime,
                                                                   OVCompletionClosure completion) {
  QDLParams params{{"chatId", chatId}, {"count", count}};
  putStartSendTime(params, startSendTime);
  return request("/chat/getHistoryMessageListReverse", std::move(params), OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVIMNetService::updateMsgWithId(const std::string& id, const std::string& content,
                                        OVCompletionClosure completion) {
  return request("/chat/updateMsg", {{"id", id}, {"content", content}}, OVPUTMODE, std::nullopt, std::move(completion));
}

QDLTask OVIMNetService::deleteMsgWithId(const std::string& id, const std::string& chatId,
                                        OVCompletionClosure completion) {
  return request("/chat/deleteMsg", {{"id", id}, {"chatId", chatId}}, OVPOSTMODE, std::nullopt, std::move(completion));
}

QDLTask OVIMNetService::readAckWithChatId(const std::string& chatId, const std::string& imUserIdTo,
                                          const std::string& userIdTo, OVCompletionClosure completion) {
  return request("/chat/readAck", {{"chatId", chatId}, {"imUserIdTo", imUserIdTo}, {"userIdTo", userIdTo}}, OVPOSTMODE,
                 std::nullopt, std::move(completion));
}

// Unread counts ---

QDLTask OVIMNetService::clearUnreadCountWithChatId(const std::string& chatId, const std::string& imUserId,
                                                   OVCompletionClosure completion) {
  return request("/chat/clearUnreadCount", {{"chatId", chatId}, {"imUserId", imUserId}}, OVPOSTMODE, std::nullopt,
                 std::move(completion));
}

QDLTask OVIMNetService::getAllChatsUnreadCountWithImUserId(const std::string& imUserId, OVCompletionClosure completion) {
  return request("/chat/defaultCategoryUnreadCount", {{"imUserId", imUserId}}, OVGETMODE, std::nullopt,
                 std::move(completion));
}

QDLTask OVIMNetService::clearAllUnreadCountWithImUserId(const std::string& imUserId, OVCompletionClosure completion) {
  return request("/chat/clearAllUnreadCount", {{"imUserId", imUserId}}, OVPOSTMODE, std::nullopt, std::move(completion));
}

QDLTask OVIMNetService::clearAllUnreadCountWithImUserId(const std::string& imUserId, const std::string& chatCategoryId,
                                                        OVCompletionClosure completion) {
  return request("/chat/chatCategory/clearUnRead", {{"chatCategoryId", chatCategoryId}, {"imUserId", imUserId}},
                 OVPOSTMODE, std::nullopt, std::move(completion));
}

QDLTask OVIMNetService::clearDefaultUnreadCountWithImUserId(const std::string& imUserId,
                                                            OVCompletionClosure completion) {
  return request("/chat/clearDefaultCategoryUnreadCount", {{"imUserId", imUserId}}, OVPOSTMODE, std::nullopt,
                 std::move(completion));
}

// Conversations ---

QDLTask OVIMNetService::getChatListWithModelClass(const ModelClass& modelClass, const std::string& chatCategoryId,
                                                  const std::string& imUserId, OVCompletionClosure completion) {
  QDLParams params{{"imUserId", imUserId}};
  if (namesOne(chatCategoryId)) params["chatCategoryId"] = chatCategoryId;
  return request("/chat/chatList", std::move(params), OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVIMNetService::getChatWithModelClass(const ModelClass& modelClass, const std::string& imUserIdFrom,
                                              const std::string& imUserIdTo, const std::string& userIdTo,
                                              OVCompletionClosure completion) {
  return request("/chat/getChat", {{"imUserIdFrom", imUserIdFrom}, {"imUserIdTo", imUserIdTo}, {"userIdTo", userIdTo}},
                 OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVIMNetService::deleteChatWithChatIds(const std::string& chatIds, OVCompletionClosure completion) {
  return request("/chat/delete", {{"chatIds", chatIds}, {"imUserId", own()}}, OVDELETEMODE, std::nullopt,
                 std::move(completion));
}

// Folders ---

QDLTask OVIMNetService::addChatCategoryWithChatIds(const std::string& chatIds, const std::string& imUserId,
                                                   const std::string& name, OVCompletionClosure completion) {
  return request("/chat/chatCategory/add", {{"chatIds", chatIds}, {"imUserId", imUserId}, {"name", name}}, OVPOSTMODE,
                 std::nullopt, std::move(completion));
}

QDLTask OVIMNetService::addChatWithChatCategoryId(const std::string& chatCategoryIds, const std::string& chatIds,
                                                  OVCompletionClosure completion) {
  return request("/chat/chatCategory/addChat",
                 {{"chatIds", chatIds}, {"chatCategoryIds", chatCategoryIds}, {"imUserId", own()}}, OVPOSTMODE,
                 std::nullopt, std::move(completion));
}

QDLTask OVIMNetService::deleteChatCategoryWithChatCategoryId(const std::string& chatCategoryId,
                                                             OVCompletionClosure completion) {
  return request("/chat/chatCategory/delete", {{"chatCategoryId", chatCategoryId}, {"imUserId", own()}}, OVDELETEMODE,
                 std::nullopt, std::move(completion));
}

QDLTask OVIMNetService::getChatCategoryInfoWithModelClass(const ModelClass& modelClass, const std::string& chatIds,
                                                          const std::string& imUserId, OVCompletionClosure completion) {
  return request("/chat/chatCategory/info", {{"chatIds", chatIds}, {"imUserId", imUserId}}, OVGETMODE, modelClass,
                 std::move(completion));
}

QDLTask OVIMNetService::getChatCategoryListWithModelClass(const ModelClass& modelClass, const std::string& imUserId,
                                                          OVCompletionClosure completion) {
  return request("/chat/chatCategory/list", {{"imUserId", imUserId}}, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVIMNetService::deleteChatWithChatCategoryId(const std::string& chatCategoryId, const std::string& chatIds,
                                                     OVCompletionClosure completion) {
  return request("/chat/chatCategory/removeChat",
                 {{"chatIds", chatIds}, {"chatCategoryId", chatCategoryId}, {"imUserId", own()}}, OVDELETEMODE,
                 std::nullopt, std::move(completion));
}

QDLTask OVIMNetService::updateChatCategoryWithChatCategoryId(const std::string& chatCategoryId, const std::string& name,
                                                             OVCompletionClosure completion) {
  return request("/chat/chatCategory/update", {{"name", name}, {"chatCategoryId", chatCategoryId}}, OVPUTMODE,
                 std::nullopt, std::move(completion));
}

QDLTask OVIMNetService::updateChatWithChatCategoryId(const std::string& chatCategoryId, const std::string& chatIds,
                                                     OVCompletionClosure completion) {
  return request("/chat/chatCategory/updateChat",
                 {{"chatIds", chatIds}, {"chatCategoryId", chatCategoryId}, {"imUserId", own()}}, OVPUTMODE,
                 std::nullopt, std::move(completion));
}

QDLTask OVIMNetService::updateSortWithChatCategoryIdList(const std::string& chatCategoryIdList,
                                                         OVCompletionClosure completion) {
  return request("/chat/chatCategory/updateSort", {{"chatCategoryIdList", chatCategoryIdList}}, OVPUTMODE, std::nullopt,
                 std::move(completion));
}

// Groups and members ---

QDLTask OVIMNetService::createGroupWithName(const std::string& name, const std::string& groupProfilePhoto,
                                            bool autoGroupProfilePhoto, const std::vector<OVIMGroupUser>& groupUserList,
                                            OVCompletionClosure completion) {
  const std::string me = own();
  // The peer reads the creator as a number here; "0" (no identity) stays 0.
  std::int64_t imUserId = 0;
  try {
    imUserId = std::stoll(me);
  } catch (const std::exception&) {
  }
  return jsonRequest("/chat/group/create",
                     {{"name", name},
                      {"groupUserList", groupUsers(groupUserList)},
                      {"imUserId", imUserId},
                      {"groupProfilePhoto", groupProfilePhoto},
                      {"autoGroupProfilePhoto", autoGroupProfilePhoto}},
                     std::move(completion));
}

QDLTask OVIMNetService::addMemberWithGroupId(const std::string& groupId, const std::vector<OVIMGroupUser>& groupUserList,
                                             OVCompletionClosure completion) {
  return jsonRequest("/chat/group/addMember",
                     {{"groupId", groupId}, {"groupUserList", groupUsers(groupUserList)}, {"imUserId", own()}},
                     std::move(completion));
}

QDLTask OVIMNetService::deleteGroupWithGroupId(const std::string& groupId, OVCompletionClosure completion) {
  return request("/chat/group/delete", {{"groupId", groupId}}, OVDELETEMODE, std::nullopt, std::move(completion));
}

QDLTask OVIMNetService::deleteMemberWithGroupId(const std::string& groupId, const std::string& imUserIds,
                                                OVCompletionClosure completion) {
  return request("/chat/group/deleteMember", {{"groupId", groupId}, {"imUserIds", imUserIds}}, OVDELETEMODE,
                 std::nullopt, std::move(completion));
}

QDLTask OVIMNetService::exitGroupWithWithGroupId(const std::string& groupId, const std::string& imUserId,
                                                 OVCompletionClosure completion) {
  return request("/chat/group/exit", {{"groupId", groupId}, {"imUserId", imUserId}}, OVDELETEMODE, std::nullopt,
                 std::move(completion));
}

QDLTask OVIMNetService::getGroupMemberInfoWithModelClass(const ModelClass& modelClass, const std::string& groupId,
                                                         const std::string& imUserIdFrom, const std::string& imUserIdTo,
                                                         OVCompletionClosure completion) {
  return request("/chat/group/memberInfo",
                 {{"groupId", groupId}, {"imUserIdFrom", imUserIdFrom}, {"imUserIdTo", imUserIdTo}}, OVGETMODE,
                 modelClass, std::move(completion));
}

QDLTask OVIMNetService::getGroupMemberListWithModelClass(const ModelClass& modelClass, const std::string& groupId,
                                                         std::int64_t pageNo, std::int64_t pageSize, const Extra& extra,
                                                         OVCompletionClosure completion) {
  QDLParams params{{"groupId", groupId}, {"pageNo", pageNo}, {"pageSize", pageSize}, {"imUserId", own()}};
  putEvery(params, extra);
  return request("/chat/group/memberList", std::move(params), OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVIMNetService::getCanAddUserListWithModelClass(const ModelClass& modelClass, const std::string& groupId,
                                                        std::int64_t pageNo, std::int64_t pageSize,
                                                        OVCompletionClosure completion) {
  return request("/chat/group/canAddUserList", {{"groupId", groupId}, {"pageNo", pageNo}, {"pageSize", pageSize}},
                 OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVIMNetService::getGroupSetInfoWithModelClass(const ModelClass& modelClass, const std::string& groupId,
                                                      const std::string& imUserId, OVCompletionClosure completion) {
  return request("/chat/group/setInfo", {{"groupId", groupId}, {"imUserId", imUserId}}, OVGETMODE, modelClass,
                 std::move(completion));
}

QDLTask OVIMNetService::updateGroupSetInfoWithGroupMemberRecordId(const std::string& groupMemberRecordId, bool mute,
                                                                  bool onlyReceiveAdmin, bool stickyTop, bool banned,
                                                                  OVCompletionClosure completion) {
  return request("/chat/group/updateSetInfo",
                 {{"groupMemberRecordId", groupMemberRecordId},
                  {"mute", flag(mute)},
                  {"onlyReceiveAdmin", flag(onlyReceiveAdmin)},
                  {"stickyTop", flag(stickyTop)},
                  {"banned", flag(banned)}},
                 OVPUTMODE, std::nullopt, std::move(completion));
}

QDLTask OVIMNetService::updateGroupInfoWithGroupId(const std::string& groupId, const QDLParams& params,
                                                   OVCompletionClosure completion) {
  QDLParams all{{"groupId", groupId}};
  putEvery(all, params);
  return request("/chat/group/info/update", std::move(all), OVPUTMODE, std::nullopt, std::move(completion));
}

QDLTask OVIMNetService::updateBannedStatusWithGroupId(const std::string& groupId, const std::string& imUserId,
                                                      bool banned, OVCompletionClosure completion) {
  return request("/chat/group/updateBannedStatus", {{"groupId", groupId}, {"imUserId", imUserId}, {"banned", flag(banned)}},
                 OVPUTMODE, std::nullopt, std::move(completion));
}

QDLTask OVIMNetService::updateMemberRoleWithGroupMemberRecordIds(const std::string& groupMemberRecordIds,
                                                                 const std::string& roleId, const std::string& groupId,
                                                                 OVCompletionClosure completion) {
  return request("/chat/group/updateGroupMemberRole",
                 {{"groupMemberRecordIds", groupMemberRecordIds}, {"roleLevel", roleId}, {"groupId", groupId}},
                 OVPUTMODE, std::nullopt, std::move(completion));
}

QDLTask OVIMNetService::getBannedStatusWithGroupId(const std::string& groupId, const std::string& imUserId,
                                                   OVCompletionClosure completion) {
  return request("/chat/group/getBannedStatus", {{"groupId", groupId}, {"imUserId", imUserId}}, OVGETMODE, std::nullopt,
                 std::move(completion));
}

// Private-chat settings ---

QDLTask OVIMNetService::getPrivateSetInfoWithModelClass(const ModelClass& modelClass, const std::string& imUserIdFrom,
                                                        const std::string& imUserIdTo, OVCompletionClosure completion) {
  return request("/chat/private/setInfo", {{"imUserIdFrom", imUserIdFrom}, {"imUserIdTo", imUserIdTo}}, OVGETMODE,
                 modelClass, std::move(completion));
}

QDLTask OVIMNetService::updatePrivateSetInfoWithImUserIdFrom(const std::string& imUserIdFrom,
                                                             const std::string& imUserIdTo, bool mute, bool stickyTop,
                                                             const std::string& remark, const std::string& userIdTo,
                                                             OVCompletionClosure completion) {
  QDLParams params{{"imUserIdFrom", imUserIdFrom},
                   {"userIdTo", userIdTo},
                   {"imUserIdTo", imUserIdTo},
                   {"mute", flag(mute)},
                   {"stickyTop", flag(stickyTop)}};
  putIfGiven(params, "remark", remark);
  return request("/chat/private/updateSetInfo", std::move(params), OVPUTMODE, std::nullopt, std::move(completion));
}

QDLTask OVIMNetService::updatePrivateSetInfoWithImUserIdFrom(const std::string& imUserIdFrom,
                                                             const std::string& imUserIdTo, const std::string& userIdTo,
                                                             const Extra& extra, OVCompletionClosure completion) {
  QDLParams params{{"imUserIdFrom", imUserIdFrom}, {"userIdTo", userIdTo}, {"imUserIdTo", imUserIdTo}};
  putEvery(params, extra);
  return request("/chat/private/updateSetInfo", std::move(params), OVPUTMODE, std::nullopt, std::move(completion));
}

// Chat identities ---

QDLTask OVIMNetService::getImUserInfoListWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion) {
  return request("/chat/imUserInfoList", {}, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVIMNetService::getLastImUserInfoWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion) {
  return request("/chat/lastImUserInfo", {}, OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVIMNetService::switchImAccountWithModelClass(const ModelClass& modelClass, const std::string& imUserId,
                                                      OVCompletionClosure completion) {
  return request("/chat/switchImAccount", {{"imUserId", imUserId}}, OVPOSTMODE, modelClass, std::move(completion));
}

QDLTask OVIMNetService::updateImUserInfoWithImUserId(const std::string& imUserId, const Extra& extra,
                                                     OVCompletionClosure completion) {
  QDLParams params{{"imUserId", imUserId}};
  putEvery(params, extra);
  return request("/chat/updateImUserInfo", std::move(params), OVPUTMODE, std::nullopt, std::move(completion));
}

// Search ---

QDLTask OVIMNetService::searchUserWithModelClass(const ModelClass& modelClass, const std::string& keywords,
                                                 std::int64_t pageNo, std::int64_t pageSize,
                                                 OVCompletionClosure completion) {
  return request("/chat/searchUser",
                 {{"keywords", keywords}, {"pageNo", pageNo}, {"pageSize", pageSize}, {"imUserId", own()}}, OVGETMODE,
                 modelClass, std::move(completion));
}

QDLTask OVIMNetService::searchGroupsWithKeywords(const std::string& keywords, const std::string& imUserId,
                                                 std::int64_t pageNo, std::int64_t pageSize,
                                                 const ModelClass& modelClass, OVCompletionClosure completion) {
  return request("/chat/group/search",
                 {{"imUserId", imUserId}, {"keywords", keywords}, {"pageNo", pageNo}, {"pageSize", pageSize}},
                 OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVIMNetService::searchHistoryWithKeywords(const std::string& keywords, const std::string& imUserId,
                                                  const ModelClass& modelClass, OVCompletionClosure completion) {
  return request("/chat/searchHistoryMessageCountByKeywords", {{"imUserId", imUserId}, {"keywords", keywords}},
                 OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVIMNetService::searchHistoryWithKeywords(const std::string& keywords, const std::string& imUserId,
                                                  const std::string& chatId, std::int64_t pageNo,
                                                  std::int64_t pageSize, const ModelClass& modelClass,
                                                  OVCompletionClosure completion) {
  return request("/chat/searchHistoryMessageByKeywords",
                 {{"imUserId", imUserId},
                  {"keywords", keywords},
                  {"chatId", chatId},
                  {"pageNo", pageNo},
                  {"pageSize", pageSize}},
                 OVGETMODE, modelClass, std::move(completion));
}

// Group-send records ---

QDLTask OVIMNetService::getBatchMsgRecordWithModelClass(const ModelClass& modelClass, const std::string& chatCategoryId,
                                                        const std::string& imUserId, std::int64_t pageNo,
                                                        std::int64_t pageSize, OVCompletionClosure completion) {
  QDLParams params{{"imUserId", imUserId}, {"pageNo", pageNo}, {"pageSize", pageSize}};
  if (namesOne(chatCategoryId)) params["chatCategoryId"] = chatCategoryId;
  return request("/chat/batchMsgRecord", std::move(params), OVGETMODE, modelClass, std::move(completion));
}

QDLTask OVIMNetService::deleteBatchMsgRecordWithBatchSendRecordId(const std::string& batchSendRecordId,
                                                                  OVCompletionClosure completion) {
  return request("/chat/batchMsgRecord", {{"batchSendRecordId", batchSendRecordId}}, OVDELETEMODE, std::nullopt,
                 std::move(completion));
}

QDLTask OVIMNetService::getBatchMsgChatsWithModelClass(const ModelClass& modelClass,
                                                       const std::string& batchSendRecordId,
                                                       OVCompletionClosure completion) {
  return request("/chat/batchMsgRecord/againChat", {{"batchSendRecordId", batchSendRecordId}}, OVGETMODE, modelClass,
                 std::move(completion));
}
