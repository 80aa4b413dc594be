#pragma once
// Chat messages as the back end pushes them, for the push benchmarks: sixteen bodies of a few
// shapes, so that no one body stays hot, each for the chat `chatOf(i)` picks.

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

template <class ChatOf>
std::vector<std::string> pushedChatBodies(ChatOf&& chatOf) {
  std::vector<std::string> bodies;
  for (int i = 0; i < 16; ++i) {
    const std::int64_t chatId = chatOf(i);
    bodies.push_back(R"({"id":)" + std::to_string(5000001 + i) + R"(,"chatId":)" + std::to_string(chatId) +
                     R"(,"groupId":0,"imUserIdFrom":900002,"userIdFrom":10002,"imUserIdTo":900001,"userIdTo":10001,)"
                     R"("content":"Gold just broke 2,320. Are you in? #)" + std::to_string(i) +
                     R"(","fileType":"TEXT","fileUrl":"","quoteMessage":"","imUserFromNickname":"trader",)"
                     R"("imUserFromProfilePhoto":"https://files.example/avatars/10002.png","messageAckStatus":"UNREAD",)"
                     R"("sendTime":)" + std::to_string(1730000000000LL + i * 1000) +
                     R"(,"extension":"","imageWidth":0,"imageHeight":0,"audioDuration":0})");
  }
  return bodies;
}

}  // namespace bench
