#pragma once
// A listener list that stands in for a single delegate: an owner registers listeners of one
// listener interface and sends each event once through call(&Listener::op, args...); every
// registered listener receives it, in registration order.

#include "Foundation/RunLoop.h"
#include "UTIL/DelegateQueue.h"

#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// One registration: a weak reference to the listener (empty once the listener is destroyed
// or the registration is removed) and the queue its calls go to. Shared between the list and
// its snapshots, so a snapshot sees a removal at once.
template <class Listener>
struct GCDMulticastDelegateNode {
  std::weak_ptr<Listener> delegate;
  const DelegateQueue delegateQueue;
  Listener* const listener;  // what `delegate` refers to, called while it has not expired
};

template <class Listener>
using GCDMulticastDelegateNodes = std::vector<std::shared_ptr<GCDMulticastDelegateNode<Listener>>>;

// Walks a snapshot of a list taken when it was made: later registrations are not in it, removed
// and destroyed listeners are skipped. Owned by whoever made it; same thread as the list.
template <class Listener>
class GCDMulticastDelegateEnumerator {
 public:
  explicit GCDMulticastDelegateEnumerator(std::shared_ptr<const GCDMulticastDelegateNodes<Listener>> nodes)
      : delegateNodes_(std::move(nodes)), numNodes_(delegateNodes_->size()) {}

  std::size_t count() const { return numNodes_; }
  template <class T>
  std::size_t countOfClass() const {
    std::size_t n = 0;
    for (const auto& node : *delegateNodes_)
      if (std::dynamic_pointer_cast<T>(node->delegate.lock())) ++n;
    return n;
  }

  // Moves to the next live listener and stores it and its queue where asked; false at the end.
  bool getNextDelegate(std::shared_ptr<Listener>* delegate, DelegateQueue* delegateQueue) {
    return getNextDelegateOfClass<Listener>(delegate, delegateQueue);
  }
  // The same, skipping listeners that are not a `T`.
  template <class T>
  bool getNextDelegateOfClass(std::shared_ptr<T>* delegate, DelegateQueue* delegateQueue) {
    while (currentNodeIndex_ < numNodes_) {
      const auto& node = (*delegateNodes_)[currentNodeIndex_++];
      if (auto live = std::dynamic_pointer_cast<T>(node->delegate.lock())) {
        if (delegate) *delegate = std::move(live);
        if (delegateQueue) *delegateQueue = node->delegateQueue;
        return true;
      }
    }
    return false;
  }

 private:
  std::shared_ptr<const GCDMulticastDelegateNodes<Listener>> delegateNodes_;
  std::size_t numNodes_;
  std::size_t currentNodeIndex_ = 0;
};

// The list itself, owned by one owner (a manager or a feed) and used on one thread at a time
// (the application uses the main thread). Listeners are held weakly: a destroyed listener is
// never called, and its node is pruned after the next call that meets it. A listener without
// a queue is called at once, on the calling thread, to completion; one with a queue gets a
// task that holds it and a copy of the arguments until it runs, so a listener destroyed after
// the call was queued still receives it. Calls to main-queue listeners sent on the main thread
// are queued together while nothing else is posted between them, in the same order. Listener interfaces give optional operations empty
// bodies, so a listener receives exactly the operations it overrides.
template <class Listener>
class GCDMulticastDelegate {
 public:
  GCDMulticastDelegate() = default;
  ~GCDMulticastDelegate() { removeAllDelegates(); }
  GCDMulticastDelegate(const GCDMulticastDelegate&) = delete;
  GCDMulticastDelegate& operator=(const GCDMulticastDelegate&) = delete;

  // Registration ---
  // Appends a registration; no duplicate check, so a listener added twice is called twice.
  void addDelegate(const std::shared_ptr<Listener>& delegate, DelegateQueue delegateQueue) {
    if (!delegate) return;
    auto nodes = std::make_shared<Nodes>(*delegateNodes_);
    nodes->push_back(std::make_shared<Node>(Node{delegate, delegateQueue, delegate.get()}));
    replaceNodes(std::move(nodes));
    if (delegateQueue) ++queuedCount_;
  }
  // Removes every registration of `delegate`; when a queue is given, only those with that queue.
  void removeDelegate(const std::shared_ptr<Listener>& delegate, DelegateQueue delegateQueue) {
    if (!delegate) return;
    removeWhere([&](const Node& node) {
      return node.delegate.lock() == delegate && (!delegateQueue || node.delegateQueue == delegateQueue);
    });
  }
  void removeDelegate(const std::shared_ptr<Listener>& delegate) { removeDelegate(delegate, nullptr); }
  void removeAllDelegates() {
    for (const auto& node : *delegateNodes_) node->delegate.reset();
    replaceNodes(std::make_shared<Nodes>());
    queuedCount_ = 0;
  }

  // Inspection ---
  // Registrations, including those of destroyed listeners not yet pruned.
  std::size_t count() const { return delegateNodes_->size(); }
  template <class T>
  std::size_t countOfClass() const { return delegateEnumerator().template countOfClass<T>(); }
  GCDMulticastDelegateEnumerator<Listener> delegateEnumerator() const {
    return GCDMulticastDelegateEnumerator<Listener>(delegateNodes_);
  }

  // Delivery ---
  // Sends `operation` with `args` to every listener registered when the call starts, in
  // registration order. A listener that an earlier one removes or destroys meanwhile is not
  // called; one added meanwhile first hears the next call. Allocates only for queued listeners.
  template <class... Params, class... Args>
  void call(void (Listener::*operation)(Params...), Args&&... args) {
    static_assert(sizeof...(Params) == sizeof...(Args), "call passes one argument per parameter");
    const std::shared_ptr<const Nodes> snapshot = delegateNodes_;
    // A list of main-queue listeners only, sent calls on the main thread one after another (the
    // events of one quote tick): each call's task shares the listeners the previous one holds as
    // long as that task has not run and the list has not changed, so a call copies no list.
    if (auto shared = lastMainGroup_.lock(); shared && shared->snapshot == snapshot) {
      queueMainGroup(std::move(shared), operation, args...);
      return;
    }
    bool sawDead = false;
    bool allMain = !snapshot->empty();
    // Main-queue listeners next to each other in the list share one queued block (and one copy of
    // the arguments); a listener called at once in between closes the group, so every call still
    // runs in the order it would as a block of its own.
    std::shared_ptr<MainGroup> mainGroup;
    auto flushMainGroup = [&] {
      if (!mainGroup) return;
      queueMainGroup(std::move(mainGroup), operation, args...);
      mainGroup.reset();
    };
    for (const auto& node : *snapshot) {
      std::shared_ptr<Listener> listener = node->delegate.lock();
      if (!listener) {
        sawDead = true;
        continue;
      }
      if (node->delegateQueue.isMain()) {
        if (!mainGroup) {
          mainGroup = std::make_shared<MainGroup>();
          mainGroup->listeners.reserve(snapshot->size());
        }
        mainGroup->listeners.push_back(std::move(listener));
        continue;
      }
      allMain = false;
      flushMainGroup();
      if (node->delegateQueue) {
        node->delegateQueue.async(
            [listener, operation, copied = std::tuple<std::decay_t<Params>...>(args...)]() mutable {
              std::apply([&](auto&... a) { ((*listener).*operation)(a...); }, copied);
            });
      } else {
        ((*listener).*operation)(args...);
      }
    }
    if (allMain && !sawDead && mainGroup && foundation::isMainThread()) {
      mainGroup->snapshot = snapshot;
      lastMainGroup_ = mainGroup;
    }
    flushMainGroup();
    if (sawDead) removeWhere([](const Node& node) { return node.delegate.expired(); });
  }

  // The same for a list whose listeners are all called at once and let go on this thread (a live
  // feed's ticks): no reference is taken to each listener, which costs two locked operations
  // apiece. A listener let go or removed before its turn is still skipped; one that lets itself
  // go inside its own call is not kept to the end of it, so it must not touch itself afterwards.
  // Nor is one taken to the list: a list replaced meanwhile is kept until the call ends, so the
  // owner must outlive the call. A list with queued listeners is sent call().
  template <class... Params, class... Args>
  void callEachAtOnce(void (Listener::*operation)(Params...), Args&&... args) {
    static_assert(sizeof...(Params) == sizeof...(Args), "call passes one argument per parameter");
    if (queuedCount_ != 0) return call(operation, std::forward<Args>(args)...);
    bool sawDead = false;
    {
      const Walk walk(*this);
      const Nodes& nodes = *delegateNodes_;
      for (const auto& node : nodes) {
        // Expired once its last owner let it go, and once removed (the reference is reset).
        if (node->delegate.expired()) {
          sawDead = true;
          continue;
        }
        ((*node->listener).*operation)(args...);
      }
    }
    if (sawDead) removeWhere([](const Node& node) { return node.delegate.expired(); });
  }

 private:
  using Node = GCDMulticastDelegateNode<Listener>;
  using Nodes = GCDMulticastDelegateNodes<Listener>;

  // The live main-queue listeners one queued block calls, held until it has run; `snapshot` is
  // the list they were taken from, when every registration of it is one of them.
  struct MainGroup {
    std::shared_ptr<const Nodes> snapshot;
    std::vector<std::shared_ptr<Listener>> listeners;
  };

  template <class... Params, class... Args>
  static void queueMainGroup(std::shared_ptr<const MainGroup> group, void (Listener::*operation)(Params...),
                             Args&&... args) {
    dispatch::main().asyncJoined(
        [group = std::move(group), operation, copied = std::tuple<std::decay_t<Params>...>(args...)] {
          for (const auto& listener : group->listeners)
            std::apply([&](const auto&... a) { ((*listener).*operation)(a...); }, copied);
        });
  }

  // A callEachAtOnce under way, which holds no reference to the list it walks: a list replaced
  // while one (or one within it) runs is kept here until the outermost ends.
  struct Walk {
    explicit Walk(GCDMulticastDelegate& list) : list(list) { ++list.walking_; }
    ~Walk() {
      if (--list.walking_ == 0) list.replaced_.clear();
    }
    GCDMulticastDelegate& list;
  };
  void replaceNodes(std::shared_ptr<const Nodes> nodes) {
    if (walking_ != 0) replaced_.push_back(std::move(delegateNodes_));
    delegateNodes_ = std::move(nodes);
  }

  // Copy on write: a delivery or an enumerator keeps the vector it started with.
  template <class Predicate>
  void removeWhere(Predicate matches) {
    auto nodes = std::make_shared<Nodes>();
    nodes->reserve(delegateNodes_->size());
    queuedCount_ = 0;
    for (const auto& node : *delegateNodes_) {
      if (matches(*node)) {
        node->delegate.reset();
        continue;
      }
      nodes->push_back(node);
      if (node->delegateQueue) ++queuedCount_;
    }
    replaceNodes(std::move(nodes));
  }

  std::shared_ptr<const Nodes> delegateNodes_ = std::make_shared<const Nodes>();
  std::weak_ptr<const MainGroup> lastMainGroup_;
  std::size_t queuedCount_ = 0;  // registrations with a queue
  int walking_ = 0;
  std::vector<std::shared_ptr<const Nodes>> replaced_;
};
