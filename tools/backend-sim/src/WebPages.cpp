// Web pages for the in-app browser: a page whose script asks the application for its name through
// the script bridge and shows the answer, so a real web engine can be seen talking to the bridge.
#include "RestApi.h"

namespace sim {

namespace {

constexpr const char* kBridgePage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Bridge demo</title></head>
<body>
<p id="name">waiting</p>
<script>
function onAppName(name) { document.getElementById("name").textContent = name === undefined ? "" : name; }
if (window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.getAppName) {
  window.webkit.messageHandlers.getAppName.postMessage({"callback": "onAppName"});
} else {
  document.getElementById("name").textContent = "no bridge";
}
</script>
</body></html>
)";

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
  if (path == "/web/bridge-demo.html") {
    out.body = kBridgePage;
  } else {
    out.status = 404;
    out.body = "<html><body>no such page</body></html>";
  }
  return out;
}

}  // namespace sim
