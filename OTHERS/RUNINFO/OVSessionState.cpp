#include "RUNINFO/OVSessionState.h"

namespace {

OVSessionState::Customer& customer() {
  static OVSessionState::Customer answers;
  return answers;
}

OVSessionState::Account& account() {
  static OVSessionState::Account answers;
  return answers;
}

}  // namespace

void OVSessionState::registerCustomer(Customer answers) { customer() = std::move(answers); }
void OVSessionState::registerAccount(Account answers) { account() = std::move(answers); }

std::optional<std::string> OVSessionState::token() {
  return customer().token ? customer().token() : std::nullopt;
}
std::optional<std::string> OVSessionState::userId() { return customer().userId ? customer().userId() : std::nullopt; }
std::string OVSessionState::imUserId() { return customer().imUserId ? customer().imUserId() : std::string(); }
bool OVSessionState::autoFollow() { return customer().autoFollow && customer().autoFollow(); }
std::optional<boost::json::object> OVSessionState::record() {
  return customer().record ? customer().record() : std::nullopt;
}
void OVSessionState::sessionEndedForToken(const std::string& sentToken) {
  if (customer().sessionEndedForToken) customer().sessionEndedForToken(sentToken);
}

std::string OVSessionState::currentAccountId() {
  return account().currentAccountId ? account().currentAccountId() : std::string();
}
void OVSessionState::followCurrentAccount(std::weak_ptr<void> owner, std::function<void()> onChange) {
  if (account().followCurrentAccount) account().followCurrentAccount(std::move(owner), std::move(onChange));
}
