#pragma once
// A user's deposit orders of every channel as one list: the card, remittance, payment-page and
// older crypto orders the demo user starts with, the card orders paid since, and the crypto orders
// created since (read from their own store, so their status stays current). Used from the
// server's one I/O thread.

#include "DemoWorld.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// Adds the demo user's first deposit orders once, placed before `startMs` (the world's start, so
// the funds history booked then shows the same ones); other users start with none.
void seedDemoDepositOrders(User& user, std::int64_t startMs);
// Every deposit order of the user, newest first.
std::vector<DepositOrder> depositRecords(User& user, std::int64_t startMs);
// Whether the user has funded his live account: a deposit of his arrived, or a live account of his
// holds money (paid in before the records begin). The one fact the first-deposit promotion, step
// flags and task read.
bool hasDeposited(DemoWorld& world, User& user);
// Whether the user is a VIP: the desk made him one (`User::vip`), or his deposit did, as the Me
// tab's "deposit to enjoy VIP" promises. What Me and the live room's level mark both read.
bool isVip(DemoWorld& world, User& user);
// The user's order with that number, if there is one.
std::optional<DepositOrder> findDepositOrder(User& user, const std::string& orderNo, std::int64_t startMs);

}  // namespace sim
