#include "UTIL/QDLNetWorkManager/QDLTransferEngine.h"

#include "Foundation/RunLoop.h"
#include "Foundation/RunLoopDescriptors.h"
#include "support/KeepAliveHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/eventfd.h>
#include <unistd.h>

namespace {

constexpr char kAnswer[] = R"({"code":200,"msg":"success","data":{}})";

// What each request of a burst received, by its place in the burst.
struct BurstOutcome {
  std::map<int, std::string> bodies;
  std::map<int, QDLNetWorkError::Kind> errors;
  int completions = 0;
  int stillRunningAtCompletion = 0;
};

// Starts `count` requests back to back; `tasks` outlives their completions.
void startBurst(const std::string& url, int count, BurstOutcome& out, std::vector<QDLTask>& tasks) {
  tasks.assign(count, nullptr);
  for (int i = 0; i < count; ++i) {
    QDLTransfer t;
    t.method = "GET";
    t.url = url + "?n=" + std::to_string(i);
    tasks[i] = QDLTransferEngine::shared().start(
        std::move(t), [&out, &tasks, i](std::optional<std::string> body, std::optional<QDLNetWorkError> error) {
          ++out.completions;
          if (tasks[i]->isRunning()) ++out.stillRunningAtCompletion;
          if (body) out.bodies[i] = *body;
          if (error) out.errors[i] = error->kind;
        });
  }
}

}  // namespace

TEST(TransferEngine, EveryRequestOfABurstCompletesOnceAndTheNextBurstReusesItsConnections) {
  constexpr int kBurst = 24;
  testsupport::KeepAliveHttpServer server(kAnswer);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // Held until all wait at once, so the burst needs a connection per request.
    server.answerWhenWaiting(kBurst);
    BurstOutcome out;
    std::vector<QDLTask> tasks;
    startBurst(server.url("/burst"), kBurst, out, tasks);
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return out.completions >= kBurst; }, 20));
    foundation::RunLoop::main().runPending();
    EXPECT_EQ(out.completions, kBurst);
    EXPECT_EQ(out.stillRunningAtCompletion, 0);
    EXPECT_TRUE(out.errors.empty());
    ASSERT_EQ(out.bodies.size(), static_cast<std::size_t>(kBurst));
    for (const auto& [i, body] : out.bodies) EXPECT_EQ(body, kAnswer) << i;
    EXPECT_EQ(server.acceptedConnections(), static_cast<std::size_t>(kBurst));
  }
}

// The handles a burst leaves idle serve the next one: none may carry an earlier request's method,
// body, headers or progress report into a request of its own.
TEST(TransferEngine, HandlesLeftByABurstSendTheNextBurstsRequestsAsTheyAre) {
  constexpr int kBurst = 12;
  struct Shape {
    const char* method;
    bool body, probe, progress;
  };
  // A handle left without a form or progress report keeps its settings for the next request:
  // bodies and custom methods of one round meet bodiless and plain methods in the next.
  const Shape rounds[][3] = {
      {{"POST", true, true, true}, {"PUT", true, false, true}, {"DELETE", false, true, false}},
      {{"GET", false, false, false}, {"POST", false, false, false}, {"GET", false, true, false}},
      {{"PUT", true, true, false}, {"POST", true, false, false}, {"DELETE", false, false, false}},
      {{"GET", false, false, false}, {"PUT", false, true, false}, {"POST", false, false, true}},
  };
  testsupport::KeepAliveHttpServer server(kAnswer);
  std::vector<std::string> expected;
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    // Held until all wait at once, so the whole burst is in flight together.
    server.answerWhenWaiting(kBurst);
    int completions = 0, answered = 0;
    std::vector<QDLTask> tasks;
    for (int i = 0; i < kBurst; ++i) {
      const Shape& shape = rounds[round][i % 3];
      QDLTransfer t;
      t.method = shape.method;
      t.url = server.url("/r" + std::to_string(round) + "?n=" + std::to_string(i));
      const std::string body = shape.body ? "n=" + std::to_string(i) : "";
      if (shape.body) t.body = body;
      if (shape.probe) t.headers.emplace_back("X-Probe", "1");
      if (shape.progress) t.progress = [](std::int64_t, std::int64_t) {};
      expected.push_back(std::string(shape.method) + " /r" + std::to_string(round) + "?n=" + std::to_string(i) + " " +
                         body + (shape.probe ? " X-Probe" : ""));
      tasks.push_back(QDLTransferEngine::shared().start(
          std::move(t), [&](std::optional<std::string> answer, std::optional<QDLNetWorkError>) {
            ++completions;
            if (answer == kAnswer) ++answered;
          }));
    }
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return completions >= kBurst; }, 20));
    foundation::RunLoop::main().runPending();
    EXPECT_EQ(answered, kBurst);
  }
  auto seen = server.requestsSeen();
  std::sort(seen.begin(), seen.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(seen, expected);
}

TEST(TransferEngine, RequestsCancelledInABurstCompleteCancelledAndTheRestAnswered) {
  constexpr int kBurst = 8;
  testsupport::KeepAliveHttpServer server(kAnswer);
  server.answerWhenWaiting(kBurst + 1);  // more than will come: every answer waits
  BurstOutcome out;
  std::vector<QDLTask> tasks;
  startBurst(server.url("/held"), kBurst, out, tasks);
  for (int i : {0, 3, 7}) tasks[i]->cancel();
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return out.completions >= 3; }, 20));
  server.releaseAnswers();
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return out.completions >= kBurst; }, 20));
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(out.completions, kBurst);
  const std::map<int, QDLNetWorkError::Kind> cancelled{
      {0, QDLNetWorkError::Kind::Cancelled}, {3, QDLNetWorkError::Kind::Cancelled}, {7, QDLNetWorkError::Kind::Cancelled}};
  EXPECT_EQ(out.errors, cancelled);
  EXPECT_EQ(out.bodies.size(), 5u);
  for (int i : {0, 3, 7}) EXPECT_FALSE(out.bodies.contains(i)) << i;
}

// Starts on several threads at once: each thread either hands its request to libcurl itself or
// leaves it to the one driving at that moment, which must take it before letting go.
TEST(TransferEngine, RequestsStartedOnManyThreadsAtOnceEachCompleteOnce) {
  constexpr int kThreads = 4, kEach = 8;
  testsupport::KeepAliveHttpServer server(kAnswer);
  std::vector<std::string> bodies;  // completions run on the main queue
  int completions = 0;
  std::vector<QDLTask> tasks(kThreads * kEach);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        QDLTransfer transfer;
        transfer.method = "GET";
        transfer.url = server.url("/many?t=" + std::to_string(t) + "&i=" + std::to_string(i));
        tasks[t * kEach + i] = QDLTransferEngine::shared().start(
            std::move(transfer), [&](std::optional<std::string> body, std::optional<QDLNetWorkError>) {
              ++completions;
              if (body) bodies.push_back(*body);
            });
      }
    });
  }
  for (auto& thread : threads) thread.join();
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return completions >= kThreads * kEach; }, 20));
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(completions, kThreads * kEach);
  ASSERT_EQ(bodies.size(), static_cast<std::size_t>(kThreads * kEach));
  for (const auto& body : bodies) EXPECT_EQ(body, kAnswer);
  for (const auto& task : tasks) EXPECT_FALSE(task->isRunning());
}

namespace {

// Whether a request's answer was read whole on a thread other than the main one.
struct ReadElsewhere {
  std::atomic<bool> whole{false};
  QDLTransfer transfer(const std::string& url) {
    QDLTransfer t;
    t.method = "GET";
    t.url = url;
    t.progress = [this](std::int64_t done, std::int64_t total) {
      if (total > 0 && done == total && !foundation::isMainThread()) whole = true;
    };
    return t;
  }
};

bool waitOutsideTheLoop(const std::function<bool()>& done) {
  for (int i = 0; i < 20000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return done();
}

}  // namespace

// The main loop waits on the sockets while it sleeps; once it wakes, they must be watched for it
// again, or an answer arriving while it is busy would wait until its next sleep.
TEST(TransferEngine, AnswersArrivingWhileTheMainThreadIsBusyAfterASleepAreReadForIt) {
  testsupport::KeepAliveHttpServer server(kAnswer);
  server.answerWhenWaiting(2);
  ReadElsewhere first, second;
  int completions = 0;
  std::vector<std::string> bodies;
  auto done = [&](std::optional<std::string> body, std::optional<QDLNetWorkError>) {
    ++completions;
    if (body) bodies.push_back(*body);
  };
  QDLTask a = QDLTransferEngine::shared().start(first.transfer(server.url("/a")), done);
  foundation::RunLoop::main().runFor(0.05);  // sleeps with the first one in flight, its answer held
  QDLTask b = QDLTransferEngine::shared().start(second.transfer(server.url("/b")), done);
  EXPECT_TRUE(waitOutsideTheLoop([&] { return first.whole.load() && second.whole.load(); }));
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return completions >= 2; }, 20));
  EXPECT_EQ(bodies, (std::vector<std::string>{kAnswer, kAnswer}));
}

// Started on another thread while the main loop sleeps on the sockets: the main thread reads it.
TEST(TransferEngine, ARequestStartedElsewhereWhileTheMainLoopSleepsOnTheSocketsCompletesOnce) {
  testsupport::KeepAliveHttpServer server(kAnswer);
  server.answerWhenWaiting(2);
  int completions = 0;
  std::vector<std::string> bodies;
  auto done = [&](std::optional<std::string> body, std::optional<QDLNetWorkError>) {
    ++completions;
    if (body) bodies.push_back(*body);
  };
  QDLTransfer held;
  held.method = "GET";
  held.url = server.url("/held");
  QDLTask a = QDLTransferEngine::shared().start(std::move(held), done);
  QDLTask b;
  std::thread other([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    QDLTransfer t;
    t.method = "GET";
    t.url = server.url("/other");
    b = QDLTransferEngine::shared().start(std::move(t), done);
  });
  const bool finished = foundation::RunLoop::main().runUntil([&] { return completions >= 2; }, 20);
  other.join();
  ASSERT_TRUE(finished);
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(bodies, (std::vector<std::string>{kAnswer, kAnswer}));
  EXPECT_FALSE(a->isRunning());
  EXPECT_FALSE(b->isRunning());
}

namespace {

// Where the main thread runs a nested loop until a second answer arrives.
enum class NestedIn { Completion, ProgressReport };

// Calls `once` just before the main loop's next sleep, after the engine's own hooks.
class BeforeNextSleep {
 public:
  explicit BeforeNextSleep(std::function<void()> once) : fd_(::eventfd(0, EFD_CLOEXEC)) {
    foundation::SleepHooks hooks;
    hooks.beforeSleep = [this, once = std::move(once)] {
      if (!std::exchange(called_, true)) once();
    };
    id_ = foundation::watchReadable(fd_, [] {}, std::move(hooks));
  }
  ~BeforeNextSleep() {
    foundation::stopWatching(id_);
    ::close(fd_);
  }
  BeforeNextSleep(const BeforeNextSleep&) = delete;
  BeforeNextSleep& operator=(const BeforeNextSleep&) = delete;

 private:
  int fd_;
  foundation::WatchId id_ = 0;
  bool called_ = false;
};

}  // namespace

// A completion, or a progress report of a pass on the main thread, that waits in a nested loop for
// another answer must get it: inside a pass, the main thread cannot read the sockets meanwhile, so
// the worker must.
TEST(TransferEngine, ANestedLoopOnTheMainThreadGetsTheAnswerItWaitsFor) {
  for (const NestedIn where : {NestedIn::Completion, NestedIn::ProgressReport}) {
    SCOPED_TRACE(where == NestedIn::Completion ? "in a completion" : "in a progress report");
    bool nested = false;
    // The first answer is read by the main thread as it sleeps, unless the worker was awake with
    // it already; then its report ran there and another round is needed.
    for (int round = 0; round < 5 && !nested; ++round) {
      testsupport::KeepAliveHttpServer first(kAnswer), second(kAnswer);
      first.answerWhenWaiting(2);  // one request each: held until released
      second.answerWhenWaiting(2);
      std::vector<std::string> bodies;
      std::optional<bool> nestedWaitEnded;
      bool secondDone = false;
      std::atomic<bool> nestTaken{false};
      auto nest = [&] {
        nested = true;
        second.releaseAnswers();
        nestedWaitEnded = foundation::RunLoop::main().runUntil([&] { return secondDone; }, 10);
      };
      QDLTransfer b;
      b.method = "GET";
      b.url = second.url("/second");
      QDLTask taskB = QDLTransferEngine::shared().start(std::move(b), [&](std::optional<std::string> body, std::optional<QDLNetWorkError>) {
        secondDone = true;
        bodies.push_back(body.value_or("(error)"));
      });
      QDLTransfer a;
      a.method = "GET";
      a.url = first.url("/first");
      if (where == NestedIn::ProgressReport) {
        // The report of the pass that read the whole answer.
        a.progress = [&](std::int64_t done, std::int64_t total) {
          if (total > 0 && done == total && foundation::isMainThread() && !nestTaken.exchange(true)) nest();
        };
      }
      QDLTask taskA = QDLTransferEngine::shared().start(std::move(a), [&](std::optional<std::string> body, std::optional<QDLNetWorkError>) {
        bodies.push_back(body.value_or("(error)"));
        if (where == NestedIn::Completion) nest();
      });
      ASSERT_TRUE(waitOutsideTheLoop([&] { return first.waitingAnswers() == 1; }));
      // Released once the main loop has taken the sockets for its sleep.
      BeforeNextSleep release([&] { first.releaseAnswers(); });
      ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return bodies.size() >= 2; }, 30));
      foundation::RunLoop::main().runPending();
      if (!nested) continue;
      EXPECT_EQ(nestedWaitEnded, std::optional<bool>(true));
      EXPECT_EQ(bodies, (std::vector<std::string>{kAnswer, kAnswer}));
    }
    EXPECT_TRUE(nested);
  }
}
