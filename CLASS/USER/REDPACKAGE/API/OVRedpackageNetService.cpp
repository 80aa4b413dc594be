#include "USER/REDPACKAGE/API/OVRedpackageNetService.h"

QDLTask OVRedpackageNetService::getRedPackageCanReceive(OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/redpackage/canReceive"), std::nullopt, OVGETMODE, std::nullopt,
                          std::move(completion));
}
