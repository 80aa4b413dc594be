#include "UTIL/SOCKET/OVMarketsSocket.h"

#include "UTIL/SOCKET/OVMarketsPushBodyReader.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "RUNINFO/OVSetting.h"

#include <utility>

namespace {

const std::string kWildcard = "*";

const std::string& codeOrWildcard(const std::optional<std::string>& code) { return code ? *code : kWildcard; }

}  // namespace

OVMarketsSocket& OVMarketsSocket::sharedInstance() {
  static OVMarketsSocket instance;
  return instance;
}

// The connection's closures point back at this socket; it goes first so none can outlive it.
OVMarketsSocket::~OVMarketsSocket() { p_close(); }

void OVMarketsSocket::p_close() {
  if (!webSocket_) return;
  webSocket_->connectBlock = nullptr;
  webSocket_->unSubscribeeAll();
  webSocket_.reset();
}

void OVMarketsSocket::resetForTesting() {
  p_close();
  currentGroupId_.reset();
}

// Listeners ---

void OVMarketsSocket::addDelegate(const std::shared_ptr<OVMarketsWebSocketDelegate>& delegate) {
  if (!multiDelegate_) multiDelegate_ = std::make_unique<GCDMulticastDelegate<OVMarketsWebSocketDelegate>>();
  multiDelegate_->addDelegate(delegate, nullptr);
}

void OVMarketsSocket::removeDelegate(const std::shared_ptr<OVMarketsWebSocketDelegate>& delegate) {
  if (multiDelegate_) multiDelegate_->removeDelegate(delegate);
}

// Connection and price group ---

void OVMarketsSocket::connect() {
  const std::string url = OVApplicationRunInfo::sharedManager().settingModel()->market_socketUrl + "/webSocket/market";
  if (webSocket_) webSocket_->connectBlock = nullptr;  // the replaced connection no longer reports here
  webSocket_ = OVWebSocket::initAndConnectWebSocket(
      url, std::nullopt,
      [this](OVWebSocket& socket, const stomp::Headers*, const std::string*, const net::NetworkError* error) {
        onConnected(socket, error);
      });
}

void OVMarketsSocket::onConnected(OVWebSocket& socket, const net::NetworkError* error) {
  const bool connected = socket.connected();
  if (multiDelegate_) multiDelegate_->call(&OVMarketsWebSocketDelegate::socket_onQuotationSocketConnectChanged, connected, error);
  if (!error && connected) p_onSubAction();
}

void OVMarketsSocket::updateGroup(const boost::json::value& groupId) {
  if (const auto* text = groupId.if_string()) updateGroup(std::string(*text));
  else updateGroup(std::optional<std::string>());
}

void OVMarketsSocket::updateGroup(std::optional<std::string> groupId) {
  std::string group = groupId ? std::move(*groupId) : std::string();
  if (currentGroupId_ == group) return;
  currentGroupId_ = std::move(group);
  if (webSocket_) webSocket_->unSubscribeeAll();
  p_onSubAction();
}

// Subscriptions ---

void OVMarketsSocket::p_onSubAction() {
  subscribeAllLatestQuotation();
  subscribeAllRateTopic();
}

std::optional<std::string> OVMarketsSocket::subscribeAllLatestQuotation() {
  return subscribeLatestQuotationTopicWithCategoryCode(std::nullopt, std::nullopt);
}

// The group is a server value; the STOMP layer escapes it in the SUBSCRIBE frame's destination.
std::string OVMarketsSocket::latestQuotationTopicWithCategoryCode(const std::optional<std::string>& categoryCode,
                                                                  const std::optional<std::string>& symbolCode) const {
  std::string topic = "/topic/latest_quotation/";
  if (hasGroup()) topic += "group/" + *currentGroupId_ + "/";
  return topic + codeOrWildcard(categoryCode) + "." + codeOrWildcard(symbolCode);
}

std::optional<std::string> OVMarketsSocket::subscribeLatestQuotationTopicWithCategoryCode(
    const std::optional<std::string>& categoryCode, const std::optional<std::string>& symbolCode) {
  if (!webSocket_) return std::nullopt;
  return webSocket_->subscribeTo(latestQuotationTopicWithCategoryCode(categoryCode, symbolCode),
                                 [this](OVWebSocket&, const stomp::MessageHeaders&, const std::string& body) {
                                   p_onReceivedQuotationBody(body);
                                 });
}

std::string OVMarketsSocket::allRateTopic() const {
  return hasGroup() ? "/topic/exchange_rate/group/" + *currentGroupId_ + "/*" : "/topic/exchange_rate/*";
}

std::optional<std::string> OVMarketsSocket::subscribeAllRateTopic() {
  if (!webSocket_) return std::nullopt;
  return webSocket_->subscribeTo(allRateTopic(), [this](OVWebSocket&, const stomp::MessageHeaders&, const std::string& body) {
    p_onReceivedRateBody(body);
  });
}

// Receiving ---

void OVMarketsSocket::p_onReceivedQuotationBody(std::string_view body) {
  if (!multiDelegate_) return;
  OVLatestMarketModel model;
  OVLatestMarketModel::ReadPrices prices;
  if (!readLatestMarketModel(body, model, prices)) return;
  model.readForListeners(prices);
  multiDelegate_->callEachAtOnce(&OVMarketsWebSocketDelegate::socket_onReceivedLatestQuotation, model);
}

void OVMarketsSocket::p_onReceivedRateBody(std::string_view body) {
  if (!multiDelegate_) return;
  OVLatestRateModel model;
  if (!readLatestRateModel(body, model)) return;
  multiDelegate_->callEachAtOnce(&OVMarketsWebSocketDelegate::socket_onReceivedLatestRate, model);
}
