#pragma once
// What the infrastructure reads of the signed-in customer and of the chosen trading account, and
// what it tells them: the user feature and the trading-account manager register their answers
// from their own sources, so the network, the settings and the sockets include none of their
// headers. Until something registers, it answers as if nobody were signed in and no account were
// chosen. Registered once, before main; read on the main thread, except token() (any thread).

#include <boost/json/object.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class OVSessionState {
 public:
  OVSessionState() = delete;

  struct Customer {
    std::function<std::optional<std::string>()> token;
    // From the signed-in user's record: its id (none without a record), chat id and auto-follow flag.
    std::function<std::optional<std::string>()> userId;
    std::function<std::string()> imUserId;
    std::function<bool()> autoFollow;
    // The whole record, field by field as the back end names them (none without a record).
    std::function<std::optional<boost::json::object>()> record;
    // The back end ended the session that `sentToken` belonged to.
    std::function<void(const std::string& sentToken)> sessionEndedForToken;
  };
  struct Account {
    // The current trading account's id; empty without one.
    std::function<std::string()> currentAccountId;
    // `onChange` runs (on the main queue) whenever the current account may have changed; it is kept
    // for the process, as long as `owner` lives.
    std::function<void(std::weak_ptr<void> owner, std::function<void()> onChange)> followCurrentAccount;
  };
  static void registerCustomer(Customer answers);
  static void registerAccount(Account answers);

  // The customer ---
  static std::optional<std::string> token();
  static bool isLogin() { return token().has_value(); }
  static std::optional<std::string> userId();
  static std::string imUserId();
  static bool autoFollow();
  static std::optional<boost::json::object> record();
  static void sessionEndedForToken(const std::string& sentToken);

  // The trading account ---
  static std::string currentAccountId();
  static void followCurrentAccount(std::weak_ptr<void> owner, std::function<void()> onChange);
};
