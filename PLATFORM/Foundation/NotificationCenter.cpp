#include "Foundation/NotificationCenter.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace foundation {

struct NotificationCenter::Token::Entry {
  std::string name;
  Observer observer;
  std::atomic<bool> active{true};
};

struct NotificationCenter::Token::State {
  std::mutex mutex;
  std::unordered_map<std::string, std::vector<std::shared_ptr<Entry>>> observers;  // in registration order
};

// Token ---

NotificationCenter::Token::Token(std::weak_ptr<State> state, std::shared_ptr<Entry> entry)
    : state_(std::move(state)), entry_(std::move(entry)) {}

NotificationCenter::Token::Token(Token&& other) noexcept
    : state_(std::move(other.state_)), entry_(std::move(other.entry_)) {}

NotificationCenter::Token& NotificationCenter::Token::operator=(Token&& other) noexcept {
  if (this != &other) {
    reset();
    state_ = std::move(other.state_);
    entry_ = std::move(other.entry_);
  }
  return *this;
}

void NotificationCenter::Token::reset() {
  if (!entry_) return;
  entry_->active = false;  // a delivery already holding a snapshot skips it from now on
  if (auto state = state_.lock()) {
    std::lock_guard lock(state->mutex);
    auto found = state->observers.find(entry_->name);
    if (found != state->observers.end()) {
      auto& list = found->second;
      list.erase(std::remove(list.begin(), list.end(), entry_), list.end());
      if (list.empty()) state->observers.erase(found);
    }
  }
  entry_.reset();
  state_.reset();
}

bool NotificationCenter::Token::isActive() const { return entry_ && entry_->active; }

// Centre ---

NotificationCenter::NotificationCenter() : state_(std::make_shared<Token::State>()) {}

NotificationCenter& NotificationCenter::defaultCenter() {
  static NotificationCenter* center = new NotificationCenter;  // never destroyed: tokens may outlive statics
  return *center;
}

NotificationCenter::Token NotificationCenter::addObserver(std::string name, Observer observer) {
  auto entry = std::make_shared<Token::Entry>();
  entry->name = std::move(name);
  entry->observer = std::move(observer);
  {
    std::lock_guard lock(state_->mutex);
    state_->observers[entry->name].push_back(entry);
  }
  return Token(state_, std::move(entry));
}

void NotificationCenter::post(const std::string& name, std::shared_ptr<void> object, boost::json::object userInfo) {
  std::vector<std::shared_ptr<Token::Entry>> snapshot;
  {
    std::lock_guard lock(state_->mutex);
    auto found = state_->observers.find(name);
    if (found == state_->observers.end()) return;
    snapshot = found->second;
  }
  const Notification notification{name, std::move(object), std::move(userInfo)};
  for (const auto& entry : snapshot) {
    if (entry->active) entry->observer(notification);
  }
}

}  // namespace foundation
