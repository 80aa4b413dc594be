#include "UTIL/GCDMulticastDelegate.h"

#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A listener interface in the shape the application's have: optional operations with empty bodies.
class PriceListener {
 public:
  virtual ~PriceListener() = default;
  virtual void onPrice(const std::string& /*symbol*/, bool /*rising*/) {}
  virtual void onConnection(bool /*connected*/) {}
};

// Records what it hears into a log shared by the test; `onHear` lets a test act during delivery.
class Recorder : public PriceListener {
 public:
  Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void onPrice(const std::string& symbol, bool rising) override {
    log_.push_back(name_ + ":" + symbol + (rising ? "+" : "-"));
    if (onHear) onHear();
  }
  std::function<void()> onHear;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

// Overrides only the connection event.
class ConnectionOnly : public PriceListener {
 public:
  explicit ConnectionOnly(std::vector<std::string>& log) : log_(log) {}
  void onConnection(bool connected) override { log_.push_back(connected ? "up" : "down"); }

 private:
  std::vector<std::string>& log_;
};

using Log = std::vector<std::string>;

// Lets go of itself (its holder has the only reference) while it hears a price, and touches nothing
// of itself afterwards.
class SelfReleasing : public PriceListener {
 public:
  SelfReleasing(Log& log, std::shared_ptr<PriceListener>& holder) : log_(log), holder_(holder) {}
  void onPrice(const std::string& symbol, bool /*rising*/) override {
    Log& log = log_;
    log.push_back("leaving:" + symbol);
    holder_.reset();
  }

 private:
  Log& log_;
  std::shared_ptr<PriceListener>& holder_;
};

class MulticastTest : public testsupport::ManualClockTest {
 protected:
  std::shared_ptr<Recorder> recorder(const std::string& name) { return std::make_shared<Recorder>(name, log); }
  void send(const std::string& symbol = "EURUSD") { list.call(&PriceListener::onPrice, symbol, true); }
  static void drainMainQueue() { foundation::RunLoop::main().runPending(); }

  Log log;
  GCDMulticastDelegate<PriceListener> list;
};

TEST_F(MulticastTest, SynchronousListenersHearEachCallInRegistrationOrder) {
  auto a = recorder("a"), b = recorder("b");
  auto c = std::make_shared<ConnectionOnly>(log);
  list.addDelegate(a, nullptr);
  list.addDelegate(c, nullptr);
  list.addDelegate(b, nullptr);
  send();
  list.call(&PriceListener::onConnection, false);
  EXPECT_EQ(log, (Log{"a:EURUSD+", "b:EURUSD+", "down"}));
}

TEST_F(MulticastTest, RegistrationAndRemovalFollowIdentity) {
  auto a = recorder("a"), b = recorder("b");
  dispatch::BackgroundQueue otherQueue(1);
  struct Case {
    const char* name;
    std::function<void()> arrange;
    Log expected;
    std::size_t count;
  };
  const Case cases[] = {
      {"added twice is called twice", [&] { list.addDelegate(a, nullptr); list.addDelegate(a, nullptr); },
       {"a:EURUSD+", "a:EURUSD+"}, 2},
      {"one removal removes both registrations",
       [&] { list.addDelegate(a, nullptr); list.addDelegate(a, nullptr); list.addDelegate(b, nullptr); list.removeDelegate(a); },
       {"b:EURUSD+"}, 1},
      {"removal with another queue removes nothing",
       [&] { list.addDelegate(a, nullptr); list.removeDelegate(a, &otherQueue); }, {"a:EURUSD+"}, 1},
      {"removal with the registered queue removes only that registration",
       [&] { list.addDelegate(a, nullptr); list.addDelegate(a, &dispatch::main()); list.removeDelegate(a, &dispatch::main()); },
       {"a:EURUSD+"}, 1},
      {"removal with no queue removes every queue's registration",
       [&] { list.addDelegate(a, &dispatch::main()); list.addDelegate(a, nullptr); list.removeDelegate(a, nullptr); }, {}, 0},
      {"absent listeners change nothing",
       [&] { list.addDelegate(nullptr, nullptr); list.addDelegate(a, nullptr); list.removeDelegate(nullptr); list.removeDelegate(b); },
       {"a:EURUSD+"}, 1},
      {"remove all", [&] { list.addDelegate(a, nullptr); list.addDelegate(b, &dispatch::main()); list.removeAllDelegates(); }, {}, 0},
  };
  for (const auto& c : cases) {
    list.removeAllDelegates();
    log.clear();
    c.arrange();
    EXPECT_EQ(list.count(), c.count) << c.name;
    send();
    drainMainQueue();
    EXPECT_EQ(log, c.expected) << c.name;
  }
}

TEST_F(MulticastTest, CallOnEmptyListOrUnimplementedOperationDoesNothing) {
  send();
  list.call(&PriceListener::onConnection, true);
  list.addDelegate(recorder("a"), nullptr);  // destroyed at once: the list never owned it
  auto a = recorder("a");
  list.addDelegate(a, nullptr);
  list.call(&PriceListener::onConnection, true);  // Recorder does not override it
  drainMainQueue();
  EXPECT_TRUE(log.empty());
}

TEST_F(MulticastTest, DestroyedListenerIsCountedUntilTheNextCallThenPruned) {
  auto a = recorder("a"), b = recorder("b");
  list.addDelegate(a, nullptr);
  list.addDelegate(b, nullptr);
  a.reset();
  EXPECT_EQ(list.count(), 2u);
  send();
  EXPECT_EQ(log, (Log{"b:EURUSD+"}));
  EXPECT_EQ(list.count(), 1u);
}

TEST_F(MulticastTest, QueuedDeliveryKeepsOrderAndRunsAfterTheSynchronousListeners) {
  auto q1 = recorder("q1"), s1 = recorder("s1"), q2 = recorder("q2"), s2 = recorder("s2");
  list.addDelegate(q1, &dispatch::main());
  list.addDelegate(s1, nullptr);
  list.addDelegate(q2, &dispatch::main());
  list.addDelegate(s2, nullptr);
  send("EURUSD");
  send("XAUUSD");
  EXPECT_EQ(log, (Log{"s1:EURUSD+", "s2:EURUSD+", "s1:XAUUSD+", "s2:XAUUSD+"}));
  drainMainQueue();
  EXPECT_EQ(log, (Log{"s1:EURUSD+", "s2:EURUSD+", "s1:XAUUSD+", "s2:XAUUSD+", "q1:EURUSD+", "q2:EURUSD+",
                      "q1:XAUUSD+", "q2:XAUUSD+"}));
}

TEST_F(MulticastTest, QueuedCallsKeepTheirPlaceAmongBlocksOthersPostMeanwhile) {
  // Queued calls travel together, but never past a block posted between them.
  auto q1 = recorder("q1"), s = recorder("s"), q2 = recorder("q2"), q3 = recorder("q3");
  s->onHear = [this] { dispatch::main().async([this] { log.push_back("posted by s"); }); };
  list.addDelegate(q1, &dispatch::main());
  list.addDelegate(s, nullptr);
  list.addDelegate(q2, &dispatch::main());
  list.addDelegate(q3, &dispatch::main());
  send("EURUSD");
  dispatch::main().async([this] { log.push_back("posted between the calls"); });
  send("XAUUSD");
  drainMainQueue();
  EXPECT_EQ(log, (Log{"s:EURUSD+", "s:XAUUSD+", "q1:EURUSD+", "posted by s", "q2:EURUSD+", "q3:EURUSD+",
                      "posted between the calls", "q1:XAUUSD+", "posted by s", "q2:XAUUSD+", "q3:XAUUSD+"}));
}

TEST_F(MulticastTest, QueuedCallKeepsItsListenerAndArgumentsUntilItRuns) {
  auto q = recorder("q");
  std::weak_ptr<Recorder> watch = q;
  list.addDelegate(q, &dispatch::main());
  {
    std::string symbol = "GBPUSD";
    list.call(&PriceListener::onPrice, symbol, false);
    symbol = "changed";
  }
  q.reset();
  EXPECT_FALSE(watch.expired());  // the queued task holds it
  drainMainQueue();
  EXPECT_EQ(log, (Log{"q:GBPUSD-"}));
  EXPECT_TRUE(watch.expired());
}

TEST_F(MulticastTest, QueuedCallsInARowFollowTheListAsItIsAtEachCall) {
  // Calls queued one after another may share their listeners, but each reaches exactly the
  // listeners registered when it was sent, and keeps them alive until it has run.
  auto q1 = recorder("q1"), q2 = recorder("q2"), late = recorder("late");
  std::weak_ptr<Recorder> watch = q2;
  list.addDelegate(q1, &dispatch::main());
  list.addDelegate(q2, &dispatch::main());
  send("EURUSD");
  q2.reset();  // held by the queued calls
  send("GBPUSD");
  list.addDelegate(late, &dispatch::main());
  send("XAUUSD");
  list.removeDelegate(q1);
  send("USDJPY");
  drainMainQueue();
  EXPECT_EQ(log, (Log{"q1:EURUSD+", "q2:EURUSD+", "q1:GBPUSD+", "q2:GBPUSD+", "q1:XAUUSD+", "q2:XAUUSD+",
                      "late:XAUUSD+", "q2:USDJPY+", "late:USDJPY+"}));
  EXPECT_TRUE(watch.expired());
  send("AUDUSD");  // the previous calls have run: q2 is gone now
  drainMainQueue();
  EXPECT_EQ(log.back(), "late:AUDUSD+");
  EXPECT_EQ(list.count(), 1u);
}

TEST_F(MulticastTest, ChangesDuringDeliveryWorkOnASnapshot) {
  auto a = recorder("a"), b = recorder("b"), c = recorder("c"), late = recorder("late");
  list.addDelegate(a, nullptr);
  list.addDelegate(b, nullptr);
  list.addDelegate(c, nullptr);
  // a adds a listener, removes b and destroys c while the call is being delivered.
  a->onHear = [&] {
    list.addDelegate(late, nullptr);
    list.removeDelegate(b);
    c.reset();
  };
  send("EURUSD");
  EXPECT_EQ(log, (Log{"a:EURUSD+"}));
  a->onHear = nullptr;
  send("XAUUSD");
  EXPECT_EQ(log, (Log{"a:EURUSD+", "a:XAUUSD+", "late:XAUUSD+"}));
  EXPECT_EQ(list.count(), 2u);
}

// Both ways of delivering to listeners called at once, with and without a reference to each.
struct Delivery {
  const char* name;
  void (*send)(GCDMulticastDelegate<PriceListener>&, const std::string&);
};
const Delivery kDeliveries[] = {
    {"call", [](GCDMulticastDelegate<PriceListener>& l, const std::string& s) { l.call(&PriceListener::onPrice, s, true); }},
    {"callEachAtOnce",
     [](GCDMulticastDelegate<PriceListener>& l, const std::string& s) { l.callEachAtOnce(&PriceListener::onPrice, s, true); }},
};

TEST_F(MulticastTest, ListenersLetGoDuringDeliveryAreNeverCalledAfterTheyAreGone) {
  for (const auto& delivery : kDeliveries) {
    list.removeAllDelegates();
    log.clear();
    auto before = recorder("before"), after = recorder("after"), victim = recorder("victim");
    std::shared_ptr<PriceListener> leaver;
    leaver = std::make_shared<SelfReleasing>(log, leaver);
    std::weak_ptr<PriceListener> leaverGone = leaver, victimGone = victim;
    list.addDelegate(before, nullptr);
    list.addDelegate(leaver, nullptr);
    list.addDelegate(victim, nullptr);
    list.addDelegate(after, nullptr);
    // The first lets go of a later one; the second lets go of itself.
    before->onHear = [&] { victim.reset(); };
    delivery.send(list, "EURUSD");
    EXPECT_TRUE(leaverGone.expired() && victimGone.expired()) << delivery.name;
    before->onHear = nullptr;
    delivery.send(list, "XAUUSD");
    EXPECT_EQ(log, (Log{"before:EURUSD+", "leaving:EURUSD", "after:EURUSD+", "before:XAUUSD+", "after:XAUUSD+"}))
        << delivery.name;
    EXPECT_EQ(list.count(), 2u) << delivery.name;
  }
}

TEST_F(MulticastTest, DeliveryEachAtOnceKeepsChangesToASnapshotAndQueuedListenersQueued) {
  auto a = recorder("a"), b = recorder("b"), late = recorder("late"), queued = recorder("queued");
  list.addDelegate(a, nullptr);
  list.addDelegate(b, nullptr);
  a->onHear = [&] {
    list.addDelegate(late, nullptr);
    list.removeDelegate(b);
  };
  list.callEachAtOnce(&PriceListener::onPrice, std::string("EURUSD"), true);
  a->onHear = nullptr;
  // A queued listener among them hears its call once the main queue runs, as call() sends it.
  list.addDelegate(queued, &dispatch::main());
  list.callEachAtOnce(&PriceListener::onPrice, std::string("XAUUSD"), true);
  EXPECT_EQ(log, (Log{"a:EURUSD+", "a:XAUUSD+", "late:XAUUSD+"}));
  drainMainQueue();
  list.removeDelegate(queued);
  list.callEachAtOnce(&PriceListener::onPrice, std::string("GBPUSD"), false);
  drainMainQueue();
  EXPECT_EQ(log, (Log{"a:EURUSD+", "a:XAUUSD+", "late:XAUUSD+", "queued:XAUUSD+", "a:GBPUSD-", "late:GBPUSD-"}));
}

// A delivery each at once holds no reference to its list: one sent from inside another, with
// the list changed around it, must leave the outer one its list to the end.
TEST_F(MulticastTest, ADeliveryEachAtOnceInsideAnotherLeavesTheOuterItsList) {
  auto a = recorder("a"), b = recorder("b"), late = recorder("late");
  list.addDelegate(a, nullptr);
  list.addDelegate(b, nullptr);
  bool nested = false;
  a->onHear = [&] {
    if (std::exchange(nested, true)) return;
    list.addDelegate(late, nullptr);
    list.callEachAtOnce(&PriceListener::onPrice, std::string("XAUUSD"), true);
    list.removeDelegate(late);
  };
  list.callEachAtOnce(&PriceListener::onPrice, std::string("EURUSD"), true);
  list.callEachAtOnce(&PriceListener::onPrice, std::string("GBPUSD"), false);
  EXPECT_EQ(log, (Log{"a:EURUSD+", "a:XAUUSD+", "b:XAUUSD+", "late:XAUUSD+", "b:EURUSD+", "a:GBPUSD-", "b:GBPUSD-"}));
}

TEST_F(MulticastTest, ListenerThatRemovesItselfStopsHearing) {
  auto a = recorder("a"), b = recorder("b");
  list.addDelegate(a, nullptr);
  list.addDelegate(b, nullptr);
  a->onHear = [&] { list.removeDelegate(a); };
  send("EURUSD");
  send("XAUUSD");
  EXPECT_EQ(log, (Log{"a:EURUSD+", "b:EURUSD+", "b:XAUUSD+"}));
}

TEST_F(MulticastTest, EnumeratorWalksASnapshotOfLiveListeners) {
  auto a = recorder("a"), b = recorder("b"), gone = recorder("gone");
  auto conn = std::make_shared<ConnectionOnly>(log);
  list.addDelegate(a, &dispatch::main());
  list.addDelegate(gone, nullptr);
  list.addDelegate(conn, nullptr);
  auto enumerator = list.delegateEnumerator();
  list.addDelegate(b, nullptr);  // after the snapshot
  gone.reset();

  EXPECT_EQ(enumerator.count(), 3u);
  EXPECT_EQ(enumerator.countOfClass<Recorder>(), 1u);
  EXPECT_EQ(list.countOfClass<Recorder>(), 2u);

  std::shared_ptr<PriceListener> next;
  DelegateQueue queue;
  ASSERT_TRUE(enumerator.getNextDelegate(&next, &queue));
  EXPECT_EQ(next, a);
  EXPECT_TRUE(queue == DelegateQueue(&dispatch::main()));
  ASSERT_TRUE(enumerator.getNextDelegate(&next, nullptr));
  EXPECT_EQ(next.get(), conn.get());
  EXPECT_FALSE(enumerator.getNextDelegate(&next, &queue));

  auto recorders = list.delegateEnumerator();
  std::shared_ptr<Recorder> recorderNext;
  std::vector<std::shared_ptr<Recorder>> found;
  while (recorders.getNextDelegateOfClass<Recorder>(&recorderNext, nullptr)) found.push_back(recorderNext);
  EXPECT_EQ(found, (std::vector<std::shared_ptr<Recorder>>{a, b}));
}

}  // namespace
