#pragma once
// Posted after an evaluation or feedback about the account manager succeeded (no object, no user
// info); the manager screen reloads the record on it.

inline constexpr const char* kUserAgentInfoChangedNotification = "kUserAgentInfoChangedNotification";
