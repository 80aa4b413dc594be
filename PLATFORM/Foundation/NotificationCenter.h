#pragma once
// Named notifications ("kUserLoginStateChangeNotification" and friends) with an optional object and
// user info. Observers are closures; adding one returns a token that removes it when destroyed.
// Thread-safe; delivery is synchronous on the posting thread, in registration order.

#include <boost/json/object.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace foundation {

struct Notification {
  std::string name;
  std::shared_ptr<void> object;  // the sender's payload; usually empty
  boost::json::object userInfo;
};

class NotificationCenter {
 public:
  using Observer = std::function<void(const Notification&)>;

  // Owns one observation: destroying or reset()ing it removes the observer. Move-only. A token
  // may outlive its centre; removal is then a no-op.
  class Token {
   public:
    Token() = default;
    Token(Token&& other) noexcept;
    Token& operator=(Token&& other) noexcept;
    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;
    ~Token() { reset(); }

    void reset();
    bool isActive() const;

   private:
    friend class NotificationCenter;
    struct Entry;
    struct State;
    Token(std::weak_ptr<State> state, std::shared_ptr<Entry> entry);
    std::weak_ptr<State> state_;
    std::shared_ptr<Entry> entry_;
  };

  NotificationCenter();
  NotificationCenter(const NotificationCenter&) = delete;
  NotificationCenter& operator=(const NotificationCenter&) = delete;

  static NotificationCenter& defaultCenter();

  // Calls `observer` for every later post of `name` (any object).
  [[nodiscard]] Token addObserver(std::string name, Observer observer);
  // Removes the observation of `token` (same as token.reset()).
  void removeObserver(Token& token) { token.reset(); }

  // Calls the observers of `name` on this thread, in the order they were added. Observers added
  // during the delivery wait for the next post; one removed during it is not called.
  void post(const std::string& name, std::shared_ptr<void> object = {}, boost::json::object userInfo = {});

 private:
  std::shared_ptr<Token::State> state_;
};

}  // namespace foundation
