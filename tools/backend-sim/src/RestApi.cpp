#include "RestApi.h"

#include "BodyCipher.h"
#include "ChatWorld.h"
#include "Envelope.h"
#include "FieldLimits.h"
#include "FileEndpoints.h"
#include "FormText.h"
#include "GeneralParam.h"
#include "Multipart.h"

#include <algorithm>
#include <stdexcept>

namespace sim {

namespace json = boost::json;

void Router::add(const std::string& method, const std::string& path, bool needsSession, Handler handler) {
  // Two handlers for one route would leave one silently unused.
  if (!routes_.emplace(method + " " + path, Route{needsSession, std::move(handler)}).second)
    throw std::logic_error("route registered twice: " + method + " " + path);
  ++paths_[path];
}

const Router::Route* Router::find(const std::string& method, const std::string& path) const {
  auto it = routes_.find(method + " " + path);
  return it == routes_.end() ? nullptr : &it->second;
}

bool Router::knowsPath(const std::string& path) const { return paths_.count(path) > 0; }

std::string textParam(const json::object& params, const char* key, const std::string& fallback) {
  auto it = params.find(key);
  if (it == params.end()) return fallback;
  if (it->value().is_string()) return std::string(it->value().as_string());
  if (it->value().is_null()) return fallback;
  return json::serialize(it->value());
}

std::optional<bool> flagParam(const json::object& params, const char* key) {
  const auto* v = params.if_contains(key);
  if (!v) return std::nullopt;
  if (v->is_bool()) return v->as_bool();
  if (v->is_int64()) return v->as_int64() != 0;
  if (v->is_string()) {
    const std::string s(v->as_string());
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
  }
  return std::nullopt;
}

std::int64_t intParam(const json::object& params, const char* key, std::int64_t fallback) {
  auto it = params.find(key);
  if (it == params.end()) return fallback;
  if (it->value().is_int64()) return it->value().as_int64();
  if (!it->value().is_string()) return fallback;
  const std::string s(it->value().as_string());
  if (s.empty() || s.size() > 18 || s.find_first_not_of("0123456789-") != std::string::npos) return fallback;
  try {
    return std::stoll(s);
  } catch (...) {
    return fallback;
  }
}

RestApi::RestApi(DemoWorld& world, Faults& faults, KeyTable keyTable)
    : world_(world), faults_(faults), keyTable_(keyTable) {
  addUserEndpoints(router_);
  addCommonEndpoints(router_);
  addMarketEndpoints(router_);
  addMarketDetailEndpoints(router_);
  addTradeEndpoints(router_);
  addTradeAccountEndpoints(router_);
  addAccountEndpoints(router_);
  addStatisticsEndpoints(router_);
  addHomeEndpoints(router_);
  addFollowEndpoints(router_);
  addRankingEndpoints(router_);
  addMasterProfileEndpoints(router_);
  addMasterWatchEndpoints(router_);
  addPayEndpoints(router_);
  addAccountGateEndpoints(router_);
  addDepositFlowEndpoints(router_);
  addWelcomeBonusEndpoints(router_);
  addTrackingEndpoints(router_);
  addIdentityEndpoints(router_);
  addTradeSettingEndpoints(router_);
  addMeTabEndpoints(router_);
  addBonusEndpoints(router_);
  addAnalysisEndpoints(router_);
  addCardEndpoints(router_);
  addInviteEndpoints(router_);
  addCouponEndpoints(router_);
  addAgentEndpoints(router_);
  addCryptoDepositEndpoints(router_);
  addNewsEndpoints(router_);
  addAlarmEndpoints(router_);
  addCalendarEndpoints(router_);
  addLiveEndpoints(router_);
  addFundsRecordEndpoints(router_);
  addWithdrawEndpoints(router_);
  addChatEndpoints(router_);
  addChatScreenEndpoints(router_);
  addGroupEndpoints(router_);
  addGroupSettingEndpoints(router_);
  addGroupMemberEndpoints(router_);
  addFolderEndpoints(router_);
  addMessageEndpoints(router_);
  addInboxEndpoints(router_);
  addChatSearchEndpoints(router_);
  addChatIdentityEndpoints(router_);
  addFolderEditEndpoints(router_);
  addGroupSendEndpoints(router_);
}

namespace {

HttpOut reply(const json::object& env, unsigned status = 200) {
  HttpOut out;
  out.status = status;
  out.body = json::serialize(env);
  return out;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

std::optional<std::string> RestApi::readParams(const HttpIn& in, const std::string& query, json::object& params) {
  if (in.method == "GET" || in.method == "DELETE") {
    auto p = parseFormText(query);
    if (!p.values) return "query: " + p.error;
    params = std::move(*p.values);
    return std::nullopt;
  }
  if (startsWith(in.contentType, "multipart/form-data")) {
    auto parts = parseMultipart(in.contentType, in.body);
    if (!parts) return std::string("malformed multipart body");
    for (auto& part : *parts) {
      if (part.fileName.empty() && part.contentType.empty()) {
        if (!validUtf8(part.content)) return std::string("form field is not UTF-8");
        params[part.name] = part.content;
      } else {
        static const char* hex = "0123456789ABCDEF";
        std::string head;
        for (std::size_t i = 0; i < part.content.size() && i < 4; ++i) {
          head += hex[static_cast<unsigned char>(part.content[i]) >> 4];
          head += hex[static_cast<unsigned char>(part.content[i]) & 15];
        }
        params[part.name] = json::object{{"fileName", part.fileName},
                                         {"contentType", part.contentType},
                                         {"size", static_cast<std::int64_t>(part.content.size())},
                                         {"head", head}};
      }
    }
    return std::nullopt;
  }
  // POST and PUT carry the encrypted pair, as a form or (group-chat and survey calls) as JSON.
  const bool jsonBody = startsWith(in.contentType, "application/json");
  Params outer = jsonBody ? parseJsonParams(in.body) : parseFormText(in.body);
  if (!outer.values) return "body: " + outer.error;
  auto data = outer.values->find("data");
  auto stamp = outer.values->find("stamp");
  if (data == outer.values->end() || stamp == outer.values->end() || !data->value().is_string() ||
      !stamp->value().is_string())
    return std::string("body lacks the \"data\" and \"stamp\" texts");
  auto plain = decryptBody(keyTable_, data->value().as_string(), stamp->value().as_string());
  if (!plain.text) return "undecryptable body: " + plain.error;
  Params inner = jsonBody ? parseJsonParams(*plain.text) : parseFormText(*plain.text);
  if (!inner.values) return "decrypted parameters: " + inner.error;
  params = std::move(*inner.values);
  return std::nullopt;
}

namespace {

// The journal keeps bounded copies: a few hundred requests of up to the body limit each would
// otherwise hold gigabytes.
constexpr std::size_t kJournalEntries = 256;
constexpr std::size_t kJournalBodyBytes = 4096;
constexpr std::size_t kJournalParamsBytes = 16384;

// The first `limit` bytes of a UTF-8 text, cut before a character that would not fit whole.
std::string_view utf8Head(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

json::value journalParams(const json::object& params) {
  const std::size_t size = json::serialize(params).size();
  if (size <= kJournalParamsBytes) return params;
  return json::object{{"notKept", "parameters over 16 KB"}, {"size", static_cast<std::int64_t>(size)}};
}

}  // namespace

void RestApi::record(const HttpIn& in, const std::string& path, const std::string& query, const json::object& params) {
  if (journal_.size() >= kJournalEntries) journal_.erase(journal_.begin());
  const std::string_view bodyHead = utf8Head(in.body, kJournalBodyBytes);
  journal_.push_back(json::object{{"method", in.method},
                                  {"path", path},
                                  {"query", query},
                                  {"generalParam", in.generalParam ? json::value(*in.generalParam) : json::value()},
                                  {"authorization", in.authorization ? json::value(*in.authorization) : json::value()},
                                  {"contentType", in.contentType},
                                  {"params", journalParams(params)},
                                  {"body", validUtf8(bodyHead) ? json::value(bodyHead) : json::value()},
                                  {"bodyLength", static_cast<std::int64_t>(in.body.size())}});
}

namespace {

User* tokenUser(DemoWorld& world, const HttpIn& in) {
  const std::string auth = in.authorization.value_or("");
  return startsWith(auth, "Bearer ") && auth.size() > 7 ? world.userForToken(auth.substr(7)) : nullptr;
}

// Whether a message of the chat links to the file at `path` (itself or in the message it quotes).
bool chatLinksTo(const Chat& chat, const std::string& path) {
  return std::any_of(chat.messages.begin(), chat.messages.end(), [&](const ChatMessage& m) {
    return m.fileUrl.ends_with(path) || m.quoteMessage.find(path) != std::string::npos;
  });
}

}  // namespace

bool mayReadStoredFile(const DemoWorld& world, const User* user, const std::string& path, const DemoWorld::StoredFile& file) {
  // Photos of chat identities and groups are shown to anyone who meets them.
  if (file.kind == "IM_PROFILE_PHOTO") return true;
  if (!user) return false;
  if (user->id == file.ownerId) return true;
  // Identity documents and vouchers go to their owner only; a chat's files to its members.
  if (file.kind != "CHAT_MESSAGE_IMAGE" && file.kind != "CHAT_MESSAGE_AUDIO") return false;
  const auto chats = world.chat().chatsOf(user->id);
  return std::any_of(chats.begin(), chats.end(), [&](const Chat* chat) { return chatLinksTo(*chat, path); });
}

bool mayLinkStoredFiles(const DemoWorld& world, const User& user, const std::string& fileUrl, const std::string& quoteMessage) {
  if (fileUrl.empty() && quoteMessage.empty()) return true;
  // Matched as the file server's check matches a chat's links, so no spelling gets past one of them.
  for (const auto& [path, file] : world.storedFiles()) {
    const bool named = (!fileUrl.empty() && fileUrl.ends_with(path)) || quoteMessage.find(path) != std::string::npos;
    if (named && !mayReadStoredFile(world, &user, path, file)) return false;
  }
  return true;
}

HttpOut RestApi::handle(const HttpIn& in) {
  const auto q = in.target.find('?');
  const std::string path = in.target.substr(0, q);
  const std::string query = q == std::string::npos ? "" : in.target.substr(q + 1);

  if (startsWith(path, "/__sim/")) return control(in, path);
  if (auto page = webPage(in.method, path)) return *page;

  HttpOut out;
  const PathFault* fault = faults_.forPath(path);
  if (fault) {
    if (fault->drop) {
      out.drop = true;
      return out;
    }
    if (fault->body == "malformed") out.body = R"({"code":200,"msg":"succ)";
    if (fault->body == "nonjson") {
      out.contentType = "text/html";
      out.body = "<html><body>502 Bad Gateway</body></html>";
    }
  }
  auto finish = [&](HttpOut answer) {
    answer.path = path;
    if (fault) {
      answer.delayMs = fault->delayMs;
      answer.hold = fault->hold;
      if (!out.body.empty()) {
        answer.body = out.body;
        answer.contentType = out.contentType;
      }
    }
    return answer;
  };

  if (auto file = serveFile(in.method, path)) return finish(std::move(*file));
  if (auto page = serveNewsArticle(in.method, path, world_.startMs())) return finish(std::move(*page));
  if (const auto* stored = in.method == "GET" ? world_.storedFile(path) : nullptr) {
    if (!mayReadStoredFile(world_, tokenUser(world_, in), path, *stored)) return finish(reply(envelope(kCodeNotFound, "no such file"), 404));
    HttpOut out;
    out.contentType = path.ends_with(".png") ? "image/png" : path.ends_with(".amr") ? "audio/amr" : "image/jpeg";
    out.body = stored->bytes;
    return finish(std::move(out));
  }

  const Router::Route* route = router_.find(in.method, path);
  if (!route) {
    json::object params;
    if (!readParams(in, query, params)) record(in, path, query, params);
    if (router_.knowsPath(path)) return finish(reply(envelope(405, "method not allowed"), 405));
    return finish(reply(envelope(kCodeNotFound, "no such path"), 404));
  }
  // Uploads carry no device header; every other call must.
  const bool upload = path == "/common/upload";
  if (!upload) {
    const std::string problem = checkGeneralParam(in.generalParam.value_or(""));
    if (!problem.empty()) return finish(reply(envelope(kCodeBadRequest, problem)));
  }
  json::object params;
  if (auto problem = readParams(in, query, params)) return finish(reply(envelope(kCodeBadRequest, *problem)));
  record(in, path, query, params);
  Call call{in.method, path, std::move(params), nullptr, "", in, world_};
  const std::string auth = in.authorization.value_or("");
  if (startsWith(auth, "Bearer ") && auth.size() > 7) {
    call.token = auth.substr(7);
    call.user = world_.userForToken(call.token);
  }
  if ((route->needsSession || upload) && !call.user)
    return finish(reply(envelope(kCodeSessionEnded, "the session has ended, please log in again")));
  if (call.user && call.user->restricted && route->needsSession && (in.method == "POST" || in.method == "PUT"))
    return finish(reply(envelope(kCodeRestricted, "this account is restricted")));
  if (fault && fault->data) return finish(reply(envelope(fault->code.value_or(kCodeOk), fault->msg, json::parse(*fault->data))));
  if (fault && fault->code) return finish(reply(envelope(*fault->code, fault->msg)));

  // Checked before any endpoint keeps a value: nothing oversized is ever stored.
  if (auto problem = oversizedParameter(call.params)) return finish(reply(envelope(kCodeBadRequest, *problem)));
  json::object env = route->handler(call);
  return finish(reply(env));
}

HttpOut RestApi::control(const HttpIn& in, const std::string& path) {
  if (path == "/__sim/faults" && in.method == "DELETE") {
    faults_.clear();
    return reply(ok());
  }
  if (path == "/__sim/faults" && (in.method == "POST" || in.method == "PUT")) {
    auto p = parseJsonParams(in.body);
    if (!p.values) return reply(envelope(kCodeBadRequest, p.error), 400);
    std::string problem = faults_.apply(*p.values);
    if (!problem.empty()) return reply(envelope(kCodeBadRequest, problem), 400);
    return reply(ok());
  }
  if (path == "/__sim/push" && in.method == "POST" && publisher_) {
    auto p = parseJsonParams(in.body);
    if (!p.values) return reply(envelope(kCodeBadRequest, p.error), 400);
    const std::string endpoint = textParam(*p.values, "endpoint"), destination = textParam(*p.values, "destination");
    if (destination.empty()) return reply(envelope(kCodeBadRequest, "destination required"), 400);
    const std::int64_t delivered = publisher_(endpoint, destination, textParam(*p.values, "body"));
    if (delivered < 0) return reply(envelope(kCodeBadRequest, "endpoint must be market, front or im"), 400);
    return reply(ok(json::object{{"delivered", delivered}}));
  }
  if (path == "/__sim/dropSockets" && in.method == "POST" && socketDropper_) {
    auto p = parseJsonParams(in.body.empty() ? "{}" : in.body);
    if (!p.values) return reply(envelope(kCodeBadRequest, p.error), 400);
    const std::int64_t dropped = socketDropper_(textParam(*p.values, "endpoint"));
    if (dropped < 0) return reply(envelope(kCodeBadRequest, "endpoint must be market, front or im"), 400);
    return reply(ok(json::object{{"dropped", dropped}}));
  }
  if (path == "/__sim/requests" && in.method == "DELETE") {
    journal_.clear();
    return reply(ok());
  }
  if (path == "/__sim/requests" && in.method == "GET") {
    const auto q = in.target.find("path=");
    const std::string only = q == std::string::npos ? "" : in.target.substr(q + 5);
    json::array list;
    for (const auto& entry : journal_)
      if (only.empty() || entry.at("path").as_string() == only) list.push_back(entry);
    return reply(ok(std::move(list)));
  }
  if (path == "/__sim/release" && in.method == "POST" && releaser_) {
    auto p = parseJsonParams(in.body.empty() ? "{}" : in.body);
    if (!p.values) return reply(envelope(kCodeBadRequest, p.error), 400);
    return reply(ok(json::object{{"released", releaser_(textParam(*p.values, "path"), intParam(*p.values, "only", -1))}}));
  }
  if (path == "/__sim/live/watch" && in.method == "POST") {
    auto p = parseJsonParams(in.body);
    if (!p.values) return reply(envelope(kCodeBadRequest, p.error), 400);
    User* user = world_.userByMobile(textParam(*p.values, "mobile"));
    if (!user) return reply(envelope(kCodeNotFound, "no such user"), 404);
    LiveViewer& viewer = user->liveViewers[intParam(*p.values, "recordId", 7)];
    viewer.watchMs = intParam(*p.values, "watchMs", viewer.watchMs);
    viewer.frozen = textParam(*p.values, "frozen", "true") == "true";
    viewer.lastSeenMs = 0;
    return reply(ok());
  }
  if (path == "/__sim/live/block" && in.method == "POST") {
    auto p = parseJsonParams(in.body);
    if (!p.values) return reply(envelope(kCodeBadRequest, p.error), 400);
    if (!blockLiveMessage(world_, textParam(*p.values, "roomId"), textParam(*p.values, "id")))
      return reply(envelope(kCodeNotFound, "no such message in that room"), 404);
    return reply(ok());
  }
  if (path == "/__sim/chat/receivers" && in.method == "POST") {
    world_.chat().seedReceiverChats();
    return reply(ok());
  }
  if (path == "/__sim/moveBid" && in.method == "POST") {
    auto p = parseJsonParams(in.body);
    if (!p.values) return reply(envelope(kCodeBadRequest, p.error), 400);
    if (!world_.moveBid(textParam(*p.values, "symbol"), intParam(*p.values, "units", 0)))
      return reply(envelope(kCodeNotFound, "no such open symbol"), 404);
    return reply(ok());
  }
  if (path == "/__sim/expireTokens" && in.method == "POST") {
    world_.expireAllTokens();
    return reply(ok());
  }
  return reply(envelope(kCodeNotFound, "no such control"), 404);
}

}  // namespace sim
