#pragma once
// Stand-in for the live-stream manager until the live room lands: only the emoji and custom
// expression lists that the chat's emoji catalogue reads. Made on first use; main thread.

#include <string>
#include <vector>

class OVLiveStreamingManager {
 public:
  static OVLiveStreamingManager& sharedManager();
  OVLiveStreamingManager(const OVLiveStreamingManager&) = delete;
  OVLiveStreamingManager& operator=(const OVLiveStreamingManager&) = delete;

  // The "Emoji" resource's entries in file order, each one emoji in escaped ASCII form; empty
  // when the resource is missing or unreadable.
  std::vector<std::string> emojis;
  // "[emo&0;]" to "[emo&26;]" and "icon_expression_custom_0" to "..._26", in the same order.
  std::vector<std::string> customExpression1Codes;
  std::vector<std::string> customExpression1ImageNames;

 private:
  OVLiveStreamingManager();
};
