#include "TOPUP/API/OVApplicationUSDTNetService.h"

QDLTask OVApplicationUSDTNetService::getTutorialWithCompletionBlock(OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/pay/digital/currency/tutorial"), std::nullopt, OVGETMODE, std::nullopt,
                          std::move(completion));
}
