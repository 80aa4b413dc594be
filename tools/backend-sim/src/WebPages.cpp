// Web pages for the in-app browser: a page whose script asks the application for its name through
// the script bridge and shows the answer (also as its title), and one that posts to an "echo" handler and waits for the
// application to answer by changing its title, a share page, so a real web engine can be seen talking to the
// application. A fixed table in code: no file is read for a request.
#include "RestApi.h"

#include <map>

namespace sim {

namespace {

constexpr const char* kBridgePage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Bridge demo</title></head>
<body>
<p id="name">waiting</p>
<script>
function onAppName(name) {
  var text = name === undefined ? "" : name;
  document.getElementById("name").textContent = text;
  document.title = text;
}
if (window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.getAppName) {
  window.webkit.messageHandlers.getAppName.postMessage({"callback": "onAppName"});
} else {
  document.getElementById("name").textContent = "no bridge";
}
</script>
</body></html>
)";

constexpr const char* kMessageEchoPage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>waiting</title></head>
<body><p>waiting for the application</p>
<script>
window.addEventListener("load", function () {
  window.webkit.messageHandlers.echo.postMessage({"ask": "ping"});
});
</script></body></html>
)";

constexpr const char* kPaymentPage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>Payment</title></head>
<body style="font-family:sans-serif;padding:24px">
<h3>Online banking</h3><p id="amount"></p><p id="state">Paying...</p>
<script>
var q = new URLSearchParams(location.search);
document.getElementById("amount").textContent = "Amount: $" + (q.get("money") || "");
window.addEventListener("load", function () {
  if (window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.rechargeEvent) {
    window.webkit.messageHandlers.rechargeEvent.postMessage({"orderNo": q.get("orderNo")});
    document.getElementById("state").textContent = "Order " + q.get("orderNo") + " paid. You may close this page.";
  }
});
</script></body></html>
)";

constexpr const char* kCryptoGuidePage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Buy crypto</title></head>
<body style="font-family:sans-serif;padding:24px"><h3>Buy USDT</h3>
<p>Open an exchange account, buy USDT with a card and send it to your deposit address.</p></body></html>
)";

// A broker article with a share button that hands its title, address and picture to the
// application's share dialog; it shares once on load as well, so the dialog shows at once.
constexpr const char* kSharePage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>Gold weekly</title></head>
<body style="font-family:sans-serif;padding:24px">
<h3>Gold weekly outlook</h3><p>Gold held above 2,300 this week. Share it with a friend.</p>
<button id="share">Share</button>
<script>
function share() {
  if (!(window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.showShareDialog)) return;
  window.webkit.messageHandlers.showShareDialog.postMessage({
    "title": "Gold weekly outlook", "link": location.origin + "/web/share.html",
    "imgUrl": location.origin + "/files/home/BANNER-1.png"});
}
document.getElementById("share").addEventListener("click", share);
window.addEventListener("load", share);
</script></body></html>
)";

const std::map<std::string, const char*>& pages() {
  static const std::map<std::string, const char*> table = {
      {"/web/bridge-demo.html", kBridgePage},
      {"/web/message-echo.html", kMessageEchoPage},
      {"/web/pay/h5.html", kPaymentPage},
      {"/web/pay/external.html", kPaymentPage},
      {"/web/pay/crypto-buy.html", kCryptoGuidePage},
      {"/web/pay/crypto-video.html", kCryptoGuidePage},
      {"/web/share.html", kSharePage},
  };
  return table;
}

}  // namespace

std::optional<HttpOut> webPage(const std::string& method, const std::string& path) {
  if (path.rfind("/web/", 0) != 0) return std::nullopt;
  HttpOut out;
  out.path = path;
  if (method != "GET") {
    out.status = 405;
    out.contentType = "text/plain";
    out.body = "method not allowed";
    return out;
  }
  out.contentType = "text/html; charset=utf-8";
  if (auto it = pages().find(path); it != pages().end()) {
    out.body = it->second;
  } else {
    out.status = 404;
    out.body = "<html><body>no such page</body></html>";
  }
  return out;
}

}  // namespace sim
