#pragma once
// The chat changes other screens reload on; posted on the default centre with no object.

inline constexpr const char* kMessageChatGroupMembersUpdateNotification = "kMessageChatGroupMembersUpdateNotification";
inline constexpr const char* kMessageChatCategoryInfoUpdateNotification = "kMessageChatCategoryInfoUpdateNotification";
// A group's name or photo changed; user info {"chatId" (decimal text), "name", "avatar"}.
inline constexpr const char* kMessageChatInfoChangedNotification = "kMessageChatInfoChangedNotification";
// A message was forwarded into a chat; user info {"chatId" (decimal text)}: that chat, when open,
// fetches what is newer than its last row.
inline constexpr const char* kMessageChatForwardedNotification = "kMessageChatForwardedNotification";
// The folder order was stored, or conversations were deleted: the message centre reloads.
inline constexpr const char* kMessageChatCategorySortUpdateNotification = "kMessageChatCategorySortUpdateNotification";
// Another chat identity became the current one.
inline constexpr const char* kMessageChatSwitchAccountNotification = "kMessageChatSwitchAccountNotification";
