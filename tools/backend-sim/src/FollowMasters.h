#pragma once
// The demo masters who publish orders: master m (0 to 5) has the user id 20001 + m and the name
// below. Shared by the published orders and the masters' profiles.

namespace sim {

inline constexpr const char* kFollowMasterNames[] = {"Aiko Tanaka", "Ben Ortiz", "Chloe Martin",
                                                     "Dev Patel",   "Elena Rossi", "Felix Wong"};
inline constexpr int kFollowMasterCount = 6;
inline constexpr int kFollowFirstMasterId = 20001;

}  // namespace sim
