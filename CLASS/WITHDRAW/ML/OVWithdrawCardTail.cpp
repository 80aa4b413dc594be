#include "WITHDRAW/ML/OVWithdrawCardTail.h"

std::string OVWithdrawCardTail(std::string_view number) {
  return std::string(number.size() <= 4 ? number : number.substr(number.size() - 4));
}
