#include "WebPages.h"

#include <map>

namespace sim {

namespace {

// Posts {"ask":"ping"} to the "echo" message handler once loaded; the application answers by
// running script that changes the title.
const char* kMessageEcho = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>waiting</title></head>
<body><p id="state">waiting for the application</p>
<script>
window.addEventListener("load", function () {
  window.webkit.messageHandlers.echo.postMessage({"ask": "ping"});
});
</script></body></html>
)";

const std::map<std::string, const char*>& pages() {
  static const std::map<std::string, const char*> table = {
      {"/web/message-echo.html", kMessageEcho},
  };
  return table;
}

}  // namespace

std::optional<HttpOut> webPage(const std::string& method, const std::string& path) {
  auto it = pages().find(path);
  if (it == pages().end()) return std::nullopt;
  HttpOut out;
  out.path = path;
  if (method != "GET") {
    out.status = 405;
    out.contentType = "text/plain";
    out.body = "method not allowed";
    return out;
  }
  out.contentType = "text/html; charset=utf-8";
  out.body = it->second;
  return out;
}

}  // namespace sim
