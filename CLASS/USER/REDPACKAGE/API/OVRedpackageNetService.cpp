#include "USER/REDPACKAGE/API/OVRedpackageNetService.h"

#include "NETWORK/NETWORK/OVRequestParms.h"

QDLTask OVRedpackageNetService::getRedPackageCanReceive(OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/redpackage/canReceive"), std::nullopt, OVGETMODE, std::nullopt,
                          std::move(completion));
}

QDLTask OVRedpackageNetService::getRedPacketWithId(const std::optional<std::string>& redPacketId,
                                                   OVCompletionClosure completion) {
  QDLParams p;
  putOrEmpty(p, "id", redPacketId);
  return doRequestWithUrl(urlWithSuffixPath("/redpackage/get"), p, OVPOSTMODE, std::nullopt, std::move(completion));
}
