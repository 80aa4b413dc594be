#include "CHAT/API/OVIMNetService.h"

QDLTask OVIMNetService::getLastImUserInfoWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                        OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/chat/lastImUserInfo"), std::nullopt, OVGETMODE, modelClass,
                          std::move(completion));
}

QDLTask OVIMNetService::getAllChatsUnreadCountWithImUserId(const std::string& imUserId, OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/chat/defaultCategoryUnreadCount"), QDLParams{{"imUserId", imUserId}},
                          OVGETMODE, std::nullopt, std::move(completion));
}
