#pragma once
// The REST side of the simulated back end, apart from sockets: one HTTP request in, one answer
// out. Checks "GeneralParam" and "Authorization", decrypts "data"/"stamp" bodies, applies the
// session codes (402, 540) and the faults, and dispatches to the endpoint tables. Owned by the
// server; I/O thread only.

#include "DemoWorld.h"
#include "Faults.h"
#include "KeyTable.h"

#include <boost/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace sim {

struct HttpIn {
  std::string method;
  std::string target;  // path and query
  std::optional<std::string> generalParam;
  std::optional<std::string> authorization;
  std::string contentType;
  std::string body;
  std::string host;  // the Host header, for addresses the answers link to
};

struct HttpOut {
  unsigned status = 200;
  std::string contentType = "application/json";
  std::string body;
  int delayMs = 0;    // the server waits this long before answering
  bool drop = false;  // the server closes the connection instead of answering
  bool hold = false;  // the server keeps the answer until it is released by path
  std::string path;   // the request's path, for holding
};

// What an endpoint sees of a request.
struct Call {
  std::string method;
  std::string path;
  boost::json::object params;  // query, decrypted body or multipart fields
  User* user = nullptr;        // set when the bearer token is valid
  std::string token;
  const HttpIn& http;
  DemoWorld& world;
};

using Handler = std::function<boost::json::object(Call&)>;

// Method and path to handler; `needsSession` paths answer 402 without a valid token.
class Router {
 public:
  void add(const std::string& method, const std::string& path, bool needsSession, Handler handler);
  struct Route {
    bool needsSession;
    Handler handler;
  };
  const Route* find(const std::string& method, const std::string& path) const;
  bool knowsPath(const std::string& path) const;

 private:
  std::map<std::string, Route> routes_;  // "METHOD path"
  std::map<std::string, int> paths_;
};

// Endpoint tables, one per service.
void addUserEndpoints(Router& router);
void addCommonEndpoints(Router& router);
void addMarketEndpoints(Router& router);
void addMarketDetailEndpoints(Router& router);
void addTradeEndpoints(Router& router);
void addTradeAccountEndpoints(Router& router);
void addAccountEndpoints(Router& router);
void addStatisticsEndpoints(Router& router);
void addHomeEndpoints(Router& router);
void addFollowEndpoints(Router& router);
void addRankingEndpoints(Router& router);
void addMasterProfileEndpoints(Router& router);
void addMasterWatchEndpoints(Router& router);
void addPayEndpoints(Router& router);
void addAccountGateEndpoints(Router& router);
void addDepositFlowEndpoints(Router& router);
void addWelcomeBonusEndpoints(Router& router);
void addTrackingEndpoints(Router& router);
void addIdentityEndpoints(Router& router);
void addInviteEndpoints(Router& router);
void addCouponEndpoints(Router& router);
void addAgentEndpoints(Router& router);
void addTradeSettingEndpoints(Router& router);
void addMeTabEndpoints(Router& router);
void addBonusEndpoints(Router& router);
void addAnalysisEndpoints(Router& router);
void addNewsEndpoints(Router& router);
// The page of a news article, "/news/article/<id>", dated from the world's start; none for another path.
std::optional<HttpOut> serveNewsArticle(const std::string& method, const std::string& path, std::int64_t startMs);
void addAlarmEndpoints(Router& router);
void addCalendarEndpoints(Router& router);
void addLiveEndpoints(Router& router);

// Takes a live-room message out of the room's history and pushes it on the room's blocked topic;
// false when the room holds no message of that id.
bool blockLiveMessage(DemoWorld& world, const std::string& roomId, const std::string& messageId);

// Where a user's per-symbol switch of `type` is kept ("/common/switch/updateSymbolSwitch").
std::string symbolSwitchKey(const std::string& type, const std::string& symbol);

void addCardEndpoints(Router& router);
void addCryptoDepositEndpoints(Router& router);
void addFundsRecordEndpoints(Router& router);
void addWithdrawEndpoints(Router& router);
void addChatEndpoints(Router& router);
void addChatScreenEndpoints(Router& router);
void addGroupEndpoints(Router& router);
void addChatSearchEndpoints(Router& router);
void addChatIdentityEndpoints(Router& router);
void addGroupSettingEndpoints(Router& router);
void addGroupMemberEndpoints(Router& router);
void addFolderEndpoints(Router& router);
void addFolderEditEndpoints(Router& router);
void addGroupSendEndpoints(Router& router);
void addMessageEndpoints(Router& router);
void addInboxEndpoints(Router& router);

class RestApi {
 public:
  RestApi(DemoWorld& world, Faults& faults, KeyTable keyTable);
  RestApi(const RestApi&) = delete;
  RestApi& operator=(const RestApi&) = delete;

  HttpOut handle(const HttpIn& in);
  // How the control endpoint "/__sim/push" reaches the push feeds: endpoint name ("market",
  // "front", "im"), destination and body; returns how many subscribers got the message, or -1
  // for an unknown endpoint.
  using Publisher = std::function<std::int64_t(const std::string&, const std::string&, const std::string&)>;
  void setPublisher(Publisher p) { publisher_ = std::move(p); }
  // How "/__sim/dropSockets" closes the subscribed connections of a push endpoint ("market",
  // "front", "im"): how many it closed, or -1 for an unknown endpoint.
  using SocketDropper = std::function<std::int64_t(const std::string&)>;
  void setSocketDropper(SocketDropper d) { socketDropper_ = std::move(d); }
  // How "/__sim/release" reaches the held answers: the path ("" for all) to how many were sent.
  // Sends the held answers of a path (all paths for ""), or only the `only`-th of them (0 oldest).
  using Releaser = std::function<std::int64_t(const std::string&, std::int64_t only)>;
  void setReleaser(Releaser r) { releaser_ = std::move(r); }

 private:
  HttpOut control(const HttpIn& in, const std::string& path);
  std::optional<std::string> readParams(const HttpIn& in, const std::string& query, boost::json::object& params);
  void record(const HttpIn& in, const std::string& path, const std::string& query, const boost::json::object& params);

  DemoWorld& world_;
  Faults& faults_;
  KeyTable keyTable_;
  Router router_;
  Publisher publisher_;
  SocketDropper socketDropper_;
  Releaser releaser_;
  // What the latest requests carried (method, path, query, headers, decrypted parameters, raw
  // body), oldest first, for "/__sim/requests".
  std::vector<boost::json::object> journal_;
};

// The small web pages the in-app browser is tried with ("/web/..."), as HTML; none for other paths.
std::optional<HttpOut> webPage(const std::string& method, const std::string& path);

// Parameter readers shared by the endpoint tables: a text value, or the fallback.
// Whether `user` (none without a session) may have the uploaded file at `path`: its owner, anyone
// for a chat identity's or group's photo, and a chat's members for the chat's pictures and voices.
bool mayReadStoredFile(const DemoWorld& world, const User* user, const std::string& path, const DemoWorld::StoredFile& file);
// Whether a message `user` sends may name these files (its address, and the message it quotes):
// every uploaded file either names is one the user may have already, so a message never opens
// someone else's file to the chat it is sent to.
bool mayLinkStoredFiles(const DemoWorld& world, const User& user, const std::string& fileUrl, const std::string& quoteMessage);

std::string textParam(const boost::json::object& params, const char* key, const std::string& fallback = "");
std::int64_t intParam(const boost::json::object& params, const char* key, std::int64_t fallback);
// A boolean sent as true/false, 1/0 or their text; none when absent or anything else.
std::optional<bool> flagParam(const boost::json::object& params, const char* key);

}  // namespace sim
