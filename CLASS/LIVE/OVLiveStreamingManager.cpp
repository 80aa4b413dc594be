#include "LIVE/OVLiveStreamingManager.h"

#include "Foundation/Bundle.h"
#include "Foundation/Log.h"
#include "Foundation/PropertyList.h"

namespace {
constexpr int kCustomExpressionCount = 27;
}

OVLiveStreamingManager& OVLiveStreamingManager::sharedManager() {
  static OVLiveStreamingManager manager;
  return manager;
}

OVLiveStreamingManager::OVLiveStreamingManager() {
  if (const auto path = foundation::Bundle::pathForResource("Emoji", "plist")) {
    const auto text = foundation::Bundle::readFile(*path);
    auto list = text ? foundation::stringArrayFromPropertyList(*text) : std::nullopt;
    if (list) emojis = std::move(*list);
    else foundation::log::warn("emoji list unreadable");
  }
  for (int n = 0; n < kCustomExpressionCount; ++n) {
    customExpression1Codes.push_back("[emo&" + std::to_string(n) + ";]");
    customExpression1ImageNames.push_back("icon_expression_custom_" + std::to_string(n));
  }
}
