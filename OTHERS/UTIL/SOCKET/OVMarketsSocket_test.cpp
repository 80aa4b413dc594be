// The market push socket without a connection: topic names per price group, and what message
// bodies reach which listeners.
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include "UTIL/MARKETS/OVSymbolCodeHash.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Recorder : OVMarketsWebSocketDelegate {
  Recorder(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& m) override {
    log.push_back(name + " quote " + m.s + " " + std::to_string(static_cast<long long>(m.t)) + " " + m.a + " " + m.b);
    last = &m;
  }
  void socket_onReceivedLatestRate(const OVLatestRateModel& m) override {
    log.push_back(name + " rate " + m.c + " " + m.a + " " + m.b);
  }
  std::string name;
  std::vector<std::string>& log;
  const OVLatestMarketModel* last = nullptr;
};

// Implements nothing: must be skipped silently.
struct Silent : OVMarketsWebSocketDelegate {};

TEST(OVMarketsSocket, TopicsFollowThePriceGroup) {
  struct Case {
    const char* label;
    std::optional<boost::json::value> group;  // none: updateGroup never called
    const char* quotation;
    const char* rate;
  };
  const Case cases[] = {
      {"never set", std::nullopt, "/topic/latest_quotation/*.*", "/topic/exchange_rate/*"},
      {"empty", boost::json::value(""), "/topic/latest_quotation/*.*", "/topic/exchange_rate/*"},
      {"null", boost::json::value(nullptr), "/topic/latest_quotation/*.*", "/topic/exchange_rate/*"},
      {"number", boost::json::value(7), "/topic/latest_quotation/*.*", "/topic/exchange_rate/*"},
      {"object", boost::json::value(boost::json::object{{"g", "G1"}}), "/topic/latest_quotation/*.*",
       "/topic/exchange_rate/*"},
      {"G1", boost::json::value("G1"), "/topic/latest_quotation/group/G1/*.*", "/topic/exchange_rate/group/G1/*"},
  };
  for (const auto& c : cases) {
    OVMarketsSocket socket;
    if (c.group) socket.updateGroup(*c.group);
    EXPECT_EQ(socket.latestQuotationTopicWithCategoryCode(std::nullopt, std::nullopt), c.quotation) << c.label;
    EXPECT_EQ(socket.allRateTopic(), c.rate) << c.label;
  }

  OVMarketsSocket socket;
  socket.updateGroup(std::string("G1"));
  EXPECT_EQ(socket.latestQuotationTopicWithCategoryCode(std::string("FOREX"), std::nullopt),
            "/topic/latest_quotation/group/G1/FOREX.*");
  EXPECT_EQ(socket.latestQuotationTopicWithCategoryCode(std::nullopt, std::string("EURUSD")),
            "/topic/latest_quotation/group/G1/*.EURUSD");
}

TEST(OVMarketsSocket, TheGroupStartsAbsentAndAFirstEmptyGroupIsAChange) {
  OVMarketsSocket socket;
  EXPECT_EQ(socket.currentGroupId(), std::nullopt);
  socket.updateGroup(std::string());
  EXPECT_EQ(socket.currentGroupId(), std::string());
  socket.updateGroup(boost::json::value(3));  // not text: the same empty group
  EXPECT_EQ(socket.currentGroupId(), std::string());
  // Without a connection there is nothing to subscribe; nothing breaks.
  EXPECT_EQ(socket.subscribeAllLatestQuotation(), std::nullopt);
  EXPECT_EQ(socket.subscribeAllRateTopic(), std::nullopt);
}

TEST(OVMarketsSocket, AQuoteReachesEveryListenerInRegistrationOrderAsOneRecord) {
  OVMarketsSocket socket;
  std::vector<std::string> log;
  auto first = std::make_shared<Recorder>("first", log);
  auto silent = std::make_shared<Silent>();
  auto second = std::make_shared<Recorder>("second", log);
  socket.addDelegate(first);
  socket.addDelegate(silent);
  socket.addDelegate(nullptr);
  socket.addDelegate(second);

  // Numbers keep their own digits: a price of 1.10010 is not cut to 1.1001.
  socket.p_onReceivedQuotationBody(R"({"s":"EURUSD","t":1700000000123,"a":1.10010,"b":"1.10000","x":1})");
  ASSERT_EQ(log, (std::vector<std::string>{"first quote EURUSD 1700000000123 1.10010 1.10000",
                                           "second quote EURUSD 1700000000123 1.10010 1.10000"}));
  EXPECT_EQ(first->last, second->last) << "both hear the same record";

  log.clear();
  socket.p_onReceivedRateBody(R"({"c":"JPY","a":"0.0067","b":0.0066})");
  EXPECT_EQ(log, (std::vector<std::string>{"first rate JPY 0.0067 0.0066", "second rate JPY 0.0067 0.0066"}));
}

// The socket reads a quote's prices once for all its listeners; a listener's own copy may change.
TEST(OVMarketsSocket, AListenersCopyOfAQuoteReadsItsOwnChangedFields) {
  struct Copier : OVMarketsWebSocketDelegate {
    void socket_onReceivedLatestQuotation(const OVLatestMarketModel& m) override {
      delivered = {std::string(m.askPrice().text()), std::string(m.bidPrice().text())};
      deliveredValues = {m.askValue().plainText(), m.bidValue().plainText()};
      deliveredHash = m.symbolHash();
      copied = m;
      copied.s = "GBPUSD";
      copied.a = "2.5";
      assigned = m;
      assigned.b = "none";
    }
    std::pair<std::string, std::string> delivered, deliveredValues;
    std::size_t deliveredHash = 0;
    OVLatestMarketModel copied, assigned;
  };
  OVMarketsSocket socket;
  auto copier = std::make_shared<Copier>();
  socket.addDelegate(copier);
  socket.p_onReceivedQuotationBody(R"({"s":"EURUSD","a":1.10010,"b":"1.10000"})");

  EXPECT_EQ(copier->delivered, (std::pair<std::string, std::string>{"1.10010", "1.10000"}));
  EXPECT_EQ(copier->deliveredValues, (std::pair<std::string, std::string>{"1.1001", "1.1"}));
  EXPECT_EQ(copier->deliveredHash, ovmarkets::symbolCodeHash("EURUSD"));
  const OVLatestMarketModel& copied = copier->copied;
  EXPECT_EQ(copied.askPrice().text(), "2.5");
  EXPECT_EQ(copied.askPrice().value().plainText(), "2.5");
  EXPECT_EQ(copied.askValue().plainText(), "2.5");
  EXPECT_EQ(copied.bidPrice().text(), "1.10000");
  EXPECT_EQ(copied.symbolHash(), ovmarkets::symbolCodeHash("GBPUSD"));
  EXPECT_EQ(copier->assigned.bidPrice().text(), "none");
  EXPECT_FALSE(copier->assigned.bidPrice().isNumber());
  EXPECT_TRUE(copier->assigned.bidValue().isNaN());
}

// The socket reads each price once for every listener, by its own shortcuts; a copy of the tick
// reads its texts the general way, and both must agree on every text a price may be.
TEST(OVMarketsSocket, ADeliveredQuoteReadsItsPricesAsACopyOfItDoes) {
  struct Reader : OVMarketsWebSocketDelegate {
    void socket_onReceivedLatestQuotation(const OVLatestMarketModel& m) override {
      const OVLatestMarketModel copy = m;
      for (const auto* q : {&m, &copy})
        read.push_back(q->askValue().plainText() + " " + q->bidValue().plainText() + " " +
                       std::string(q->askPrice().text()) + " " + q->askPrice().value().plainText() + " " +
                       (q->askPrice().isNumber() ? "number" : "text"));
    }
    std::vector<std::string> read;
  };
  const char* const prices[] = {R"(1.08512)", R"("1.08512")", R"("")", R"("null")", R"("1null")", R"("xnullx")",
                                R"("abc")", R"("nan")", R"(" 2")", R"(2)", R"(-0)", R"(1e3)", R"(0)", R"(null)",
                                R"("12345678901234567890.5")"};
  OVMarketsSocket socket;
  auto reader = std::make_shared<Reader>();
  socket.addDelegate(reader);
  for (const char* price : prices) {
    reader->read.clear();
    socket.p_onReceivedQuotationBody(std::string(R"({"s":"EURUSD","t":1,"a":)") + price + R"(,"b":)" + price + "}");
    ASSERT_EQ(reader->read.size(), 2u) << price;
    EXPECT_EQ(reader->read[0], reader->read[1]) << price;
  }
}

TEST(OVMarketsSocket, BodiesThatAreNoJsonObjectReachNobody) {
  OVMarketsSocket socket;
  std::vector<std::string> log;
  auto listener = std::make_shared<Recorder>("l", log);
  socket.addDelegate(listener);
  for (const char* body : {R"([{"s":"EURUSD","a":"1","b":"1"}])", "not json", "", R"({"s":"EURUSD")", "42", "null",
                           "\"text\"", "{\"s\":\"A\"} trailing"}) {
    socket.p_onReceivedQuotationBody(body);
    socket.p_onReceivedRateBody(body);
    EXPECT_TRUE(log.empty()) << body;
  }
}

TEST(OVMarketsSocket, ReleasedAndRemovedListenersAreNotCalled) {
  OVMarketsSocket socket;
  std::vector<std::string> log;
  auto kept = std::make_shared<Recorder>("kept", log);
  auto released = std::make_shared<Recorder>("released", log);
  auto removed = std::make_shared<Recorder>("removed", log);
  socket.addDelegate(released);
  socket.addDelegate(removed);
  socket.addDelegate(kept);
  socket.addDelegate(removed);  // twice: removal takes both
  released.reset();
  socket.removeDelegate(removed);
  socket.removeDelegate(nullptr);

  socket.p_onReceivedQuotationBody(R"({"s":"XAUUSD","t":1,"a":"2000.5","b":"2000.1"})");
  EXPECT_EQ(log, (std::vector<std::string>{"kept quote XAUUSD 1 2000.5 2000.1"}));
}

TEST(OVMarketsSocket, AListenerRemovingItselfDuringATickDoesNotStopTheOthers) {
  OVMarketsSocket socket;
  std::vector<std::string> log;
  struct Leaver : Recorder {
    using Recorder::Recorder;
    void socket_onReceivedLatestQuotation(const OVLatestMarketModel& m) override {
      Recorder::socket_onReceivedLatestQuotation(m);
      owner->removeDelegate(self.lock());
    }
    OVMarketsSocket* owner = nullptr;
    std::weak_ptr<Leaver> self;
  };
  auto leaver = std::make_shared<Leaver>("leaver", log);
  leaver->owner = &socket;
  leaver->self = leaver;
  auto other = std::make_shared<Recorder>("other", log);
  socket.addDelegate(leaver);
  socket.addDelegate(other);
  socket.p_onReceivedQuotationBody(R"({"s":"A","t":1,"a":"1","b":"1"})");
  socket.p_onReceivedQuotationBody(R"({"s":"B","t":2,"a":"2","b":"2"})");
  EXPECT_EQ(log, (std::vector<std::string>{"leaver quote A 1 1 1", "other quote A 1 1 1", "other quote B 2 2 2"}));
}

TEST(OVMarketsSocket, AListenerLetGoDuringATickIsNeverCalledAfterItIsGone) {
  // Lets its holder drop it (the only reference) while it hears a quote or a rate, touching
  // nothing of itself afterwards; or has the next listener dropped.
  struct Dropper : OVMarketsWebSocketDelegate {
    Dropper(std::vector<std::string>& log, std::shared_ptr<OVMarketsWebSocketDelegate>& drops) : log(log), drops(drops) {}
    void socket_onReceivedLatestQuotation(const OVLatestMarketModel& m) override { hear("quote " + m.s); }
    void socket_onReceivedLatestRate(const OVLatestRateModel& m) override { hear("rate " + m.c); }
    void hear(const std::string& what) {
      log.push_back("dropper " + what);
      drops.reset();
    }
    std::vector<std::string>& log;
    std::shared_ptr<OVMarketsWebSocketDelegate>& drops;
  };
  const bool ownCall[] = {true, false};
  for (const bool itself : ownCall) {
    OVMarketsSocket socket;
    std::vector<std::string> log;
    std::shared_ptr<OVMarketsWebSocketDelegate> dropper, next = std::make_shared<Recorder>("next", log);
    dropper = std::make_shared<Dropper>(log, itself ? dropper : next);
    const std::shared_ptr<OVMarketsWebSocketDelegate> last = std::make_shared<Recorder>("last", log);
    const std::weak_ptr<OVMarketsWebSocketDelegate> dropped = itself ? dropper : next;
    socket.addDelegate(dropper);
    socket.addDelegate(next);
    socket.addDelegate(last);
    socket.p_onReceivedQuotationBody(R"({"s":"A","t":1,"a":"1","b":"1"})");
    EXPECT_TRUE(dropped.expired());
    socket.p_onReceivedRateBody(R"({"c":"USD","a":"1","b":"1"})");
    socket.p_onReceivedQuotationBody(R"({"s":"B","t":2,"a":"2","b":"2"})");
    const std::vector<std::string> expected =
        itself ? std::vector<std::string>{"dropper quote A", "next quote A 1 1 1", "last quote A 1 1 1", "next rate USD 1 1",
                                          "last rate USD 1 1", "next quote B 2 2 2", "last quote B 2 2 2"}
               : std::vector<std::string>{"dropper quote A", "last quote A 1 1 1", "dropper rate USD", "last rate USD 1 1",
                                          "dropper quote B", "last quote B 2 2 2"};
    EXPECT_EQ(log, expected) << (itself ? "its own call" : "the one before it");
  }
}

}  // namespace
