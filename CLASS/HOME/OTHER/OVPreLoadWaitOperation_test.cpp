// The serial queue of wait operations: one at a time, each started only after the previous one's
// closure called back, whatever the order the closures are called in.
#include "HOME/OTHER/OVPreLoadWaitOperation.h"

#include "Foundation/RunLoop.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WaitQueue : public testsupport::ManualClockTest {
 protected:
  void settle() { foundation::RunLoop::main().runPending(); }
  // An operation that notes its start and keeps its completion to be called later.
  std::shared_ptr<OVPreLoadWaitOperation> op(std::string name) {
    return OVPreLoadWaitOperation::initWithBlock([this, name](OVPreLoadWaitOperation::Completion done) {
      started.push_back(name);
      completions[name] = std::move(done);
    });
  }
  std::vector<std::string> started;
  std::map<std::string, OVPreLoadWaitOperation::Completion> completions;
  std::shared_ptr<OVPreLoadWaitQueue> queue = OVPreLoadWaitQueue::create();
};

TEST_F(WaitQueue, EachOperationStartsOnlyAfterThePreviousOneCalledBack) {
  auto a = op("a"), b = op("b"), c = op("c");
  queue->addOperation(a);
  queue->addOperation(b);
  queue->addOperation(c);
  settle();
  EXPECT_EQ(started, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(a->isExecuting());
  EXPECT_FALSE(b->isExecuting() || b->isFinished());
  advance(60);
  EXPECT_EQ(started, (std::vector<std::string>{"a"})) << "time alone finishes nothing";

  completions["a"]();
  completions["a"]();  // a second call changes nothing
  EXPECT_TRUE(a->isFinished());
  EXPECT_FALSE(a->isExecuting());
  settle();
  EXPECT_EQ(started, (std::vector<std::string>{"a", "b"}));
  completions["b"]();
  settle();
  completions["c"]();
  settle();
  EXPECT_EQ(started, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(queue->operationCount(), 0u);
}

TEST_F(WaitQueue, ACancelledOperationFinishesWithoutRunningItsBlock) {
  auto a = op("a"), b = op("b");
  a->cancel();
  queue->addOperation(a);
  queue->addOperation(b);
  settle();
  EXPECT_TRUE(a->isFinished());
  EXPECT_EQ(started, (std::vector<std::string>{"b"}));
}

TEST_F(WaitQueue, AnOperationThatCallsBackAtOnceLetsTheNextStartOnALaterTurn) {
  queue->addOperation(OVPreLoadWaitOperation::initWithBlock([this](OVPreLoadWaitOperation::Completion done) {
    started.push_back("quick");
    done();
  }));
  queue->addOperation(op("next"));
  settle();
  EXPECT_EQ(started, (std::vector<std::string>{"quick", "next"}));
}

TEST_F(WaitQueue, AnOperationThatNeverCallsBackGoesWithItsQueue) {
  std::weak_ptr<OVPreLoadWaitOperation> running, waiting;
  {
    auto a = op("a"), b = op("b");
    running = a;
    waiting = b;
    queue->addOperation(a);
    queue->addOperation(b);
  }
  settle();
  ASSERT_FALSE(running.expired());
  queue.reset();
  completions.clear();  // the work's own copy of its completion holds the operation weakly
  settle();
  EXPECT_TRUE(running.expired()) << "no cycle between the operation and its handler";
  EXPECT_TRUE(waiting.expired());
}

}  // namespace
