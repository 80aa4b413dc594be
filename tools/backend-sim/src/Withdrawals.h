#pragma once
// A user's side of the withdrawals (WithdrawEndpoints.cpp): the orders, the saved payees of both
// channel kinds. Part of the user's record in the demo world; I/O thread only.

#include <boost/json/object.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// One withdrawal order as the detail answer shows it; the card number is kept masked.
struct WithdrawOrder {
  std::string withdrawNo, accountId, channelId, status, failReason;
  std::string withdrawMoney, handingFee, withdrawActualMoney, exchangeRate, exchangeRateMoney, receiveMoney,
      receiveCurrency;
  std::string bankName, cardNo;
  std::int64_t amountCents = 0;  // what the account was charged, given back on an undo
  std::int64_t bonusLossCents = 0;  // the cash bonus it cancelled, given back on an undo too
  std::int64_t createTime = 0;
  bool cancelAble = false;
};

// The bank account of the ZOTA channel; the number is kept whole and answered masked.
struct ZotaAccount {
  std::string name, nameInKatakana, bankName, bankBranch, bankAccountType, bankAccountTypeDesc, bankAccountNumber,
      bankRoutingNumber;
  std::int64_t bankId = 0;
};

struct WithdrawBook {
  bool seeded = false;
  std::vector<WithdrawOrder> orders;  // the newest last
  std::optional<ZotaAccount> zota;
  std::optional<boost::json::object> epayPayee;
  std::int64_t nextNumber = 1;
};

struct User;
// Adds the demo user's first withdrawals once, placed before `startMs` (the world's start, so the
// funds history booked then shows the same ones); other users start with none.
void seedDemoWithdrawals(User& user, std::int64_t startMs);

}  // namespace sim
