#pragma once
// How a card or account number is shown: the whole number when it has four characters or fewer,
// otherwise its last four characters. Stateless.

#include <string>
#include <string_view>

std::string OVWithdrawCardTail(std::string_view number);
