#pragma once
// The chat's REST service: one class operation per "/chat" endpoint, for the chat screen, the
// message centre, folders and group sends, group chats, search, private settings and identities.
// Holds no state. Identifiers are decimal text ("," joined for lists), booleans go as 1 or 0, and an
// "own" identity is the signed-in user's active chat identity. Every operation returns the running
// request and completes once, on the main thread. Class operations only.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct OVIMListModel;

// A member named in a group creation or invitation.
struct OVIMGroupUser {
  std::int64_t imUserId = 0;
  std::int64_t userId = 0;
};

class OVIMNetService : public OVBaseNetwork {
 public:
  using Extra = std::optional<QDLParams>;
  // The history lists' start time that asks for the newest messages.
  static constexpr double kNoStartSendTime = -1;

  // Messages and history ---

  // POST "/chat/sendMsg"; `extra` entries replace those of the same key. Answers the stored message.
  static QDLTask sendMessageWithChatId(const std::string& chatId, const std::string& chatType, const std::string& content,
                                       const std::string& fileType, const std::string& fileUrl,
                                       const std::string& imUserIdFrom, const std::string& imUserIdTo,
                                       const std::string& userIdTo, const std::string& groupId, const Extra& extra,
                                       OVCompletionClosure completion);
  // POST, encrypted JSON, "/chat/sendMsg/batch": one message to each private conversation listed.
  static QDLTask batchSendMessageWithChatList(const std::vector<OVIMListModel>& chatList,
                                              const std::string& chatCategoryId, const std::string& content,
                                              const std::string& fileType, const std::string& fileUrl,
                                              const std::string& imUserIdFrom, const std::string& userIdFrom,
                                              std::int64_t receiveCount, const std::string& receiveNames,
                                              const Extra& extra, OVCompletionClosure completion);
  // GET "/chat/getHistoryMessage": a page.
  static QDLTask getHistoryMessageWithModelClass(const ModelClass& modelClass, const std::string& chatId,
                                                 std::int64_t pageNo, std::int64_t pageSize,
                                                 OVCompletionClosure completion);
  // GET "/chat/getHistoryMessageList": messages sent before the time (ms, rounded up; -1 for none).
  static QDLTask getHistoryMessageListWithModelClass(const ModelClass& modelClass, const std::string& chatId,
                                                     std::int64_t count, double startSendTime,
                                                     OVCompletionClosure completion);
  // GET "/chat/getHistoryMessageListReverse": messages sent after the time (as above).
  static QDLTask getHistoryMessageListReverseWithModelClass(const ModelClass& modelClass, const std::string& chatId,
                                                            std::int64_t count, double startSendTime,
                                                            OVCompletionClosure completion);
  // PUT "/chat/updateMsg".
  static QDLTask updateMsgWithId(const std::string& id, const std::string& content, OVCompletionClosure completion);
  // POST "/chat/deleteMsg".
  static QDLTask deleteMsgWithId(const std::string& id, const std::string& chatId, OVCompletionClosure completion);
  // POST "/chat/readAck": the partner's messages in the chat are read.
  static QDLTask readAckWithChatId(const std::string& chatId, const std::string& imUserIdTo, const std::string& userIdTo,
                                   OVCompletionClosure completion);

  // Unread counts ---

  // POST "/chat/clearUnreadCount".
  static QDLTask clearUnreadCountWithChatId(const std::string& chatId, const std::string& imUserId,
                                            OVCompletionClosure completion);
  // GET "/chat/defaultCategoryUnreadCount": an integer over all conversations.
  static QDLTask getAllChatsUnreadCountWithImUserId(const std::string& imUserId, OVCompletionClosure completion);
  // POST "/chat/clearAllUnreadCount".
  static QDLTask clearAllUnreadCountWithImUserId(const std::string& imUserId, OVCompletionClosure completion);
  // POST "/chat/chatCategory/clearUnRead": one folder's.
  static QDLTask clearAllUnreadCountWithImUserId(const std::string& imUserId, const std::string& chatCategoryId,
                                                 OVCompletionClosure completion);
  // POST "/chat/clearDefaultCategoryUnreadCount".
  static QDLTask clearDefaultUnreadCountWithImUserId(const std::string& imUserId, OVCompletionClosure completion);

  // Conversations ---

  // GET "/chat/chatList": a folder's conversations; folder "0" or none means all.
  static QDLTask getChatListWithModelClass(const ModelClass& modelClass, const std::string& chatCategoryId,
                                           const std::string& imUserId, OVCompletionClosure completion);
  // GET "/chat/getChat": the private conversation with a user.
  static QDLTask getChatWithModelClass(const ModelClass& modelClass, const std::string& imUserIdFrom,
                                       const std::string& imUserIdTo, const std::string& userIdTo,
                                       OVCompletionClosure completion);
  // DELETE "/chat/delete".
  static QDLTask deleteChatWithChatIds(const std::string& chatIds, OVCompletionClosure completion);

  // Folders ---

  // POST "/chat/chatCategory/add".
  static QDLTask addChatCategoryWithChatIds(const std::string& chatIds, const std::string& imUserId,
                                            const std::string& name, OVCompletionClosure completion);
  // POST "/chat/chatCategory/addChat": into one folder or several ("," joined).
  static QDLTask addChatWithChatCategoryId(const std::string& chatCategoryIds, const std::string& chatIds,
                                           OVCompletionClosure completion);
  // DELETE "/chat/chatCategory/delete".
  static QDLTask deleteChatCategoryWithChatCategoryId(const std::string& chatCategoryId, OVCompletionClosure completion);
  // GET "/chat/chatCategory/info": the folders, each saying whether the conversations may go in.
  static QDLTask getChatCategoryInfoWithModelClass(const ModelClass& modelClass, const std::string& chatIds,
                                                   const std::string& imUserId, OVCompletionClosure completion);
  // GET "/chat/chatCategory/list".
  static QDLTask getChatCategoryListWithModelClass(const ModelClass& modelClass, const std::string& imUserId,
                                                   OVCompletionClosure completion);
  // DELETE "/chat/chatCategory/removeChat".
  static QDLTask deleteChatWithChatCategoryId(const std::string& chatCategoryId, const std::string& chatIds,
                                              OVCompletionClosure completion);
  // PUT "/chat/chatCategory/update": the folder's name.
  static QDLTask updateChatCategoryWithChatCategoryId(const std::string& chatCategoryId, const std::string& name,
                                                      OVCompletionClosure completion);
  // PUT "/chat/chatCategory/updateChat": the folder's conversations.
  static QDLTask updateChatWithChatCategoryId(const std::string& chatCategoryId, const std::string& chatIds,
                                              OVCompletionClosure completion);
  // PUT "/chat/chatCategory/updateSort": folder ids in their new order.
  static QDLTask updateSortWithChatCategoryIdList(const std::string& chatCategoryIdList, OVCompletionClosure completion);

  // Groups and members ---

  // POST, encrypted JSON, "/chat/group/create"; the own identity goes as a number. A photo composed
  // from members' photos is flagged, so that only such a photo is ever replaced by a newer one.
  static QDLTask createGroupWithName(const std::string& name, const std::string& groupProfilePhoto,
                                     bool autoGroupProfilePhoto, const std::vector<OVIMGroupUser>& groupUserList,
                                     OVCompletionClosure completion);
  // POST, encrypted JSON, "/chat/group/addMember"; the own identity goes as text.
  static QDLTask addMemberWithGroupId(const std::string& groupId, const std::vector<OVIMGroupUser>& groupUserList,
                                      OVCompletionClosure completion);
  // DELETE "/chat/group/delete".
  static QDLTask deleteGroupWithGroupId(const std::string& groupId, OVCompletionClosure completion);
  // DELETE "/chat/group/deleteMember".
  static QDLTask deleteMemberWithGroupId(const std::string& groupId, const std::string& imUserIds,
                                         OVCompletionClosure completion);
  // DELETE "/chat/group/exit".
  static QDLTask exitGroupWithWithGroupId(const std::string& groupId, const std::string& imUserId,
                                          OVCompletionClosure completion);
  // GET "/chat/group/memberInfo".
  static QDLTask getGroupMemberInfoWithModelClass(const ModelClass& modelClass, const std::string& groupId,
                                                  const std::string& imUserIdFrom, const std::string& imUserIdTo,
                                                  OVCompletionClosure completion);
  // GET "/chat/group/memberList": a page; `extra` entries follow.
  static QDLTask getGroupMemberListWithModelClass(const ModelClass& modelClass, const std::string& groupId,
                                                  std::int64_t pageNo, std::int64_t pageSize, const Extra& extra,
                                                  OVCompletionClosure completion);
  // GET "/chat/group/canAddUserList".
  static QDLTask getCanAddUserListWithModelClass(const ModelClass& modelClass, const std::string& groupId,
                                                 std::int64_t pageNo, std::int64_t pageSize,
                                                 OVCompletionClosure completion);
  // GET "/chat/group/setInfo".
  static QDLTask getGroupSetInfoWithModelClass(const ModelClass& modelClass, const std::string& groupId,
                                               const std::string& imUserId, OVCompletionClosure completion);
  // PUT "/chat/group/updateSetInfo": the member's own switches.
  static QDLTask updateGroupSetInfoWithGroupMemberRecordId(const std::string& groupMemberRecordId, bool mute,
                                                           bool onlyReceiveAdmin, bool stickyTop, bool banned,
                                                           OVCompletionClosure completion);
  // PUT "/chat/group/info/update": "groupId", then every entry of `params`.
  static QDLTask updateGroupInfoWithGroupId(const std::string& groupId, const QDLParams& params,
                                            OVCompletionClosure completion);
  // PUT "/chat/group/updateBannedStatus".
  static QDLTask updateBannedStatusWithGroupId(const std::string& groupId, const std::string& imUserId, bool banned,
                                               OVCompletionClosure completion);
  // PUT "/chat/group/updateGroupMemberRole": role "2" admin, "3" member.
  static QDLTask updateMemberRoleWithGroupMemberRecordIds(const std::string& groupMemberRecordIds,
                                                          const std::string& roleId, const std::string& groupId,
                                                          OVCompletionClosure completion);
  // GET "/chat/group/getBannedStatus": true when the member is muted.
  static QDLTask getBannedStatusWithGroupId(const std::string& groupId, const std::string& imUserId,
                                            OVCompletionClosure completion);

  // Private-chat settings ---

  // GET "/chat/private/setInfo".
  static QDLTask getPrivateSetInfoWithModelClass(const ModelClass& modelClass, const std::string& imUserIdFrom,
                                                 const std::string& imUserIdTo, OVCompletionClosure completion);
  // PUT "/chat/private/updateSetInfo"; "remark" only when given.
  static QDLTask updatePrivateSetInfoWithImUserIdFrom(const std::string& imUserIdFrom, const std::string& imUserIdTo,
                                                      bool mute, bool stickyTop, const std::string& remark,
                                                      const std::string& userIdTo, OVCompletionClosure completion);
  // PUT "/chat/private/updateSetInfo" with every entry of `extra`.
  static QDLTask updatePrivateSetInfoWithImUserIdFrom(const std::string& imUserIdFrom, const std::string& imUserIdTo,
                                                      const std::string& userIdTo, const Extra& extra,
                                                      OVCompletionClosure completion);

  // Chat identities ---

  // GET "/chat/imUserInfoList".
  static QDLTask getImUserInfoListWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/chat/lastImUserInfo": the active identity.
  static QDLTask getLastImUserInfoWithModelClass(const ModelClass& modelClass, OVCompletionClosure completion);
  // POST "/chat/switchImAccount".
  static QDLTask switchImAccountWithModelClass(const ModelClass& modelClass, const std::string& imUserId,
                                               OVCompletionClosure completion);
  // PUT "/chat/updateImUserInfo": "imUserId", then "nickname" or "profilePhoto" from `extra`.
  static QDLTask updateImUserInfoWithImUserId(const std::string& imUserId, const Extra& extra,
                                              OVCompletionClosure completion);

  // Search ---

  // GET "/chat/searchUser".
  static QDLTask searchUserWithModelClass(const ModelClass& modelClass, const std::string& keywords, std::int64_t pageNo,
                                          std::int64_t pageSize, OVCompletionClosure completion);
  // GET "/chat/group/search".
  static QDLTask searchGroupsWithKeywords(const std::string& keywords, const std::string& imUserId, std::int64_t pageNo,
                                          std::int64_t pageSize, const ModelClass& modelClass,
                                          OVCompletionClosure completion);
  // GET "/chat/searchHistoryMessageCountByKeywords": matching conversations and their counts.
  static QDLTask searchHistoryWithKeywords(const std::string& keywords, const std::string& imUserId,
                                           const ModelClass& modelClass, OVCompletionClosure completion);
  // GET "/chat/searchHistoryMessageByKeywords": one conversation's matching messages, a page.
  static QDLTask searchHistoryWithKeywords(const std::string& keywords, const std::string& imUserId,
                                           const std::string& chatId, std::int64_t pageNo, std::int64_t pageSize,
                                           const ModelClass& modelClass, OVCompletionClosure completion);

  // Group-send records ---

  // GET "/chat/batchMsgRecord": a page; folder "0" or none means all.
  static QDLTask getBatchMsgRecordWithModelClass(const ModelClass& modelClass, const std::string& chatCategoryId,
                                                 const std::string& imUserId, std::int64_t pageNo,
                                                 std::int64_t pageSize, OVCompletionClosure completion);
  // DELETE "/chat/batchMsgRecord".
  static QDLTask deleteBatchMsgRecordWithBatchSendRecordId(const std::string& batchSendRecordId,
                                                           OVCompletionClosure completion);
  // GET "/chat/batchMsgRecord/againChat": the record's receivers, to send to them again.
  static QDLTask getBatchMsgChatsWithModelClass(const ModelClass& modelClass, const std::string& batchSendRecordId,
                                                OVCompletionClosure completion);
};
