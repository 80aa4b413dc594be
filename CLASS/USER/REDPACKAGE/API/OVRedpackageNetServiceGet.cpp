// Stand-in for the coupon claim until the coupons feature lands.
#include "USER/REDPACKAGE/API/OVRedpackageNetService.h"

QDLTask OVRedpackageNetService::getRedPacketWithId(const std::string& redPacketId, OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/redpackage/get"), QDLParams{{"id", redPacketId}}, OVPOSTMODE,
                          std::nullopt, std::move(completion));
}
