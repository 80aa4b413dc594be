#include "TOPUP/ML/OVApplicationTopupHelper.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <array>

namespace {

struct Status {
  const char* word;
  int64_t number;
  const char* key;
};

// Deposits and withdrawals share it; "PROCESSING" only occurs on withdrawals, hence its key.
constexpr std::array<Status, 9> kStatuses{{
    {"ORDER", 1, "Record_Status_NO_TRANSFER"},
    {"WAIT", 2, "Recharge_History_StatusReview"},
    {"VERIFY_PASS", 3, "Record_Status_VERIFY_PASS"},
    {"SUCCESS", 4, "Record_Status_SUCCESS"},
    {"TIMEOUT", 5, "Record_Status_TIMEOUT"},
    {"FAIL", 6, "Record_Status_VERIFY_REJECT"},
    {"CANCEL", 7, "Record_Status_USER_CANCEL"},
    {"REFUNDED", 8, "Record_Status_REFUNDED"},
    {"PROCESSING", 9, "WithDraw_Step_Dealing"},
}};

struct Word {
  const char* word;
  int64_t number;
};

constexpr std::array<Word, 3> kChannelTypes{{{"CREDITCARD", 1}, {"REMITTANCE", 2}, {"USDT", 3}}};
constexpr std::array<Word, 5> kOpenTypes{{{"CREDITCARD", 1}, {"REMITTANCE", 2}, {"USDT", 3}, {"H5", 4}, {"H5_EXTERNAL", 5}}};
constexpr std::array<const char*, 4> kChannelNames{{"", "Channel_CreditCard", "Channel_Remit", "Channel_USDT"}};

const Status* findStatus(std::string_view word) {
  for (const Status& s : kStatuses)
    if (word == s.word) return &s;
  return nullptr;
}

template <std::size_t N>
int64_t numberOf(const std::array<Word, N>& table, std::optional<std::string_view> word) {
  if (!word) return 0;
  for (const Word& w : table)
    if (*word == w.word) return w.number;
  return 0;
}

}  // namespace

int64_t OVApplicationTopupHelper::fundsOrderStatusWithStatuString(std::optional<std::string_view> status) {
  if (!status || status->empty()) return 1;
  const Status* s = findStatus(*status);
  return s ? s->number : 0;
}

std::map<std::string, int64_t> OVApplicationTopupHelper::rechargeHeaderOrderStatus() {
  std::map<std::string, int64_t> table;
  for (const Status& s : kStatuses) table.emplace(s.word, s.number);
  return table;
}

std::optional<std::string> OVApplicationTopupHelper::localizedOrderStatusString(std::optional<std::string_view> status) {
  if (!status || status->empty()) return std::string();
  const Status* s = findStatus(*status);
  if (!s) return std::nullopt;
  return OVLocalizedString(s->key);
}

std::string OVApplicationTopupHelper::orderStatusText(std::optional<std::string_view> status) {
  const bool empty = !status || status->empty();
  return localizedOrderStatusString(empty ? std::string_view("ORDER") : *status).value_or(std::string());
}

std::map<std::string, std::string> OVApplicationTopupHelper::orderStatusLocalizedDic() {
  std::map<std::string, std::string> table;
  for (const Status& s : kStatuses) table.emplace(s.word, OVLocalizedString(s.key));
  return table;
}

int64_t OVApplicationTopupHelper::channelTypeWithChannel(std::optional<std::string_view> type) {
  return numberOf(kChannelTypes, type);
}

int64_t OVApplicationTopupHelper::channelOpenTypeWithOpenTyp(std::optional<std::string_view> openType) {
  return numberOf(kOpenTypes, openType);
}

std::string OVApplicationTopupHelper::localizedChannelStringWithChannelType(std::optional<std::string_view> type) {
  const int64_t number = channelTypeWithChannel(type);
  return number == 0 ? std::string() : OVLocalizedString(kChannelNames[number]);
}
