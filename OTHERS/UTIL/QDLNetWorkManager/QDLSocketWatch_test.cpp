#include "UTIL/QDLNetWorkManager/QDLSocketWatch.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace {

// A connected pair: the watch holds `ours`, the test writes on `peer`.
struct Pair {
  int ours = -1, peer = -1;
  Pair() {
    int fds[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    ours = fds[0];
    peer = fds[1];
  }
  ~Pair() {
    if (ours >= 0) ::close(ours);
    if (peer >= 0) ::close(peer);
  }
  void send() const { EXPECT_EQ(::write(peer, "x", 1), 1); }
};

std::vector<int> readyNow(QDLSocketWatch& watch) {
  std::vector<QDLSocketWatch::Ready> ready;
  watch.collect(ready);
  std::vector<int> fds;
  for (const auto& r : ready) fds.push_back(r.fd);
  return fds;
}

}  // namespace

// What forget() leaves in the set: only a connection's socket watched for reading, which then
// reports what arrives on it once and goes.
TEST(SocketWatch, ForgetLeavesOnlyAConnectionWatchedForReadingInTheSet) {
  struct Case {
    const char* name;
    bool connection, out;
    bool left;
  };
  for (const Case& c : {Case{"a connection read from", true, false, true},
                        Case{"a connection written to", true, true, false},
                        Case{"another socket (a resolver's)", false, false, false}}) {
    SCOPED_TRACE(c.name);
    QDLSocketWatch watch;
    Pair pair;
    if (c.connection) watch.opened(pair.ours);
    watch.watch(pair.ours, true, c.out);
    watch.forget(pair.ours);
    pair.send();
    const std::vector<int> ready = readyNow(watch);
    EXPECT_EQ(!ready.empty(), c.left);
    EXPECT_EQ(watch.dropIfLeft(pair.ours), c.left);
    EXPECT_TRUE(readyNow(watch).empty()) << "still in the set after it was dropped";
    // Watched again, it is back in the set however it left.
    watch.watch(pair.ours, true, false);
    EXPECT_EQ(readyNow(watch), std::vector<int>{pair.ours});
    EXPECT_FALSE(watch.dropIfLeft(pair.ours)) << "a socket watched is not one left";
  }
}

// A connection left in the set and watched again for reading costs no change, and is watched.
TEST(SocketWatch, AConnectionLeftAndWatchedAgainReportsItsAnswer) {
  QDLSocketWatch watch;
  Pair pair;
  watch.opened(pair.ours);
  watch.watch(pair.ours, true, false);
  watch.forget(pair.ours);
  watch.watch(pair.ours, true, false);
  pair.send();
  EXPECT_EQ(readyNow(watch), std::vector<int>{pair.ours});
  EXPECT_FALSE(watch.dropIfLeft(pair.ours));
}

// A left connection closed: the number, given to the next socket, is watched from scratch.
TEST(SocketWatch, ANumberOfAClosedConnectionIsWatchedAgainForTheNextSocket) {
  QDLSocketWatch watch;
  int number;
  {
    Pair first;
    watch.opened(first.ours);
    watch.watch(first.ours, true, false);
    watch.forget(first.ours);
    watch.closing(first.ours);
    number = first.ours;
  }
  for (bool connection : {true, false}) {
    SCOPED_TRACE(connection ? "a connection" : "another socket");
    Pair next;
    ASSERT_EQ(next.ours, number) << "the system gave another number";
    if (connection) watch.opened(next.ours);
    watch.watch(next.ours, true, false);
    next.send();
    EXPECT_EQ(readyNow(watch), std::vector<int>{next.ours});
    watch.forget(next.ours);
    watch.closing(next.ours);
  }
}
