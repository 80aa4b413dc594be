#include "UTIL/SOCKET/OVSubscribeTask.h"

#include <algorithm>

OVSubscribeTask::OVSubscribeTask(std::string topic_, std::shared_ptr<stomp::Subscription> stopSub, MessageHandler firstHandler)
    : topic(std::move(topic_)), taskIdentifer(stopSub ? stopSub->identifier() : std::string()), stompSubTask(std::move(stopSub)) {
  subscribers_.push_back(std::make_shared<Subscriber>(Subscriber{taskIdentifer, std::move(firstHandler)}));
}

std::shared_ptr<OVSubscribeTask> OVSubscribeTask::initWithTopic(std::string topic, std::shared_ptr<stomp::Subscription> stopSub,
                                                                MessageHandler firstHandler) {
  return std::make_shared<OVSubscribeTask>(std::move(topic), std::move(stopSub), std::move(firstHandler));
}

std::string OVSubscribeTask::reference(MessageHandler handler) {
  std::string handle = taskIdentifer + "#" + std::to_string(++handedOut_);
  subscribers_.push_back(std::make_shared<Subscriber>(Subscriber{handle, std::move(handler)}));
  ++count;
  return handle;
}

bool OVSubscribeTask::cancleReference(const std::string& handle) {
  auto it = std::find_if(subscribers_.begin(), subscribers_.end(), [&](const auto& s) { return s->handle == handle; });
  if (it == subscribers_.end()) return false;
  (*it)->released = true;
  subscribers_.erase(it);
  --count;
  return true;
}

bool OVSubscribeTask::holds(const std::string& handle) const {
  return std::any_of(subscribers_.begin(), subscribers_.end(), [&](const auto& s) { return s->handle == handle; });
}

void OVSubscribeTask::deliver(OVWebSocket& socket, const stomp::MessageHeaders& headers, const std::string& body) {
  if (subscribers_.size() == 1) {
    const auto only = subscribers_.front();  // the closure may release it
    if (only->handler) only->handler(socket, headers, body);
    return;
  }
  const auto snapshot = subscribers_;
  for (const auto& s : snapshot)
    if (!s->released && s->handler) s->handler(socket, headers, body);
}
