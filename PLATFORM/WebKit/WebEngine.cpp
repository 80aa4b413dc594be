#include "WebKit/WebEngine.h"

#include "WebKit/HeadlessWebEngine.h"

namespace webkit {

namespace {

WebEngineFactory& installedFactory() {
  static WebEngineFactory factory;
  return factory;
}

}  // namespace

void setWebEngineFactory(WebEngineFactory factory) { installedFactory() = std::move(factory); }

std::unique_ptr<WebEngine> makeWebEngine(WebEngineClient& client, const WebViewConfiguration& configuration) {
  if (const auto& factory = installedFactory()) {
    if (auto engine = factory(client, configuration)) return engine;
  }
  return std::make_unique<HeadlessWebEngine>(client, configuration);
}

}  // namespace webkit
