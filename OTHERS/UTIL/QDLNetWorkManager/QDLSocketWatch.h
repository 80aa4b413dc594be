#pragma once
// The sockets and the one time-out the transfer engine waits on: an epoll set with a timer in it.
// Any thread may change the set or the timer while a thread waits, and the wait sees the change,
// so starting a transfer never needs to wake a waiter first. The worker sleeps on an outer set
// that holds this one; the main thread may take it out of there while it sleeps on the set itself
// (then only the main thread wakes for an answer), and keeps it while it wakes often enough to
// look at it: awake longer than a grace, it is the worker's again (a timer of the worker's tells
// it so), so an answer never waits on a busy main thread. A connection's
// socket stays in the set between its transfers, so a request on a kept connection changes nothing
// in it. Owned by the engine for the life of the process.

#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

class QDLSocketWatch {
 public:
  struct Ready {
    int fd;
    bool in, out, error;
  };

  QDLSocketWatch();
  ~QDLSocketWatch();
  QDLSocketWatch(const QDLSocketWatch&) = delete;
  QDLSocketWatch& operator=(const QDLSocketWatch&) = delete;

  // Watches `fd` for reading and/or writing, replacing what it was watched for. Any thread, one
  // at a time with the calls below (the engine calls them from libcurl, under its lock).
  void watch(int fd, bool in, bool out);
  // Stops watching `fd` (already closed or not watched: nothing happens). A connection's socket
  // watched for reading only is left in the set as it is: the next transfer on it asks the same.
  void forget(int fd);
  // `fd` is a connection's socket, and closing() will be called before it is closed.
  void opened(int fd);
  void closing(int fd);
  // Whether `fd`, found ready, is a socket forget() left in the set (an idle connection the server
  // wrote to or closed): it leaves the set now, and nobody needs to hear of it.
  bool dropIfLeft(int fd);
  // The timer goes off after `ms` (0: at once); a negative value stops it. Any thread.
  void armIn(long ms);

  // Sleeps until the worker's set is ready, then does what collect() does (nothing ready when
  // only its timer woke it). The worker.
  bool wait(std::vector<Ready>& ready);
  // Fills `ready` with the sockets ready now and returns whether the timer went off (and resets
  // it). Any thread; two at once share out what is ready between them.
  bool collect(std::vector<Ready>& ready);

  // The set itself, readable while something in it is ready: for the main run loop to wait on.
  int fd() const { return epoll_; }
  // The main thread, around its sleeps: it sleeps on the set, which leaves the worker's; it woke,
  // and keeps the set for `grace` unless it sleeps again; it cannot look at the set for a while
  // (a nested loop inside a pass), so the worker takes it now.
  void mainSleeps();
  void mainWoke(std::chrono::steady_clock::duration grace);
  void leaveToWorker();

 private:
  int epoll_ = -1;
  int timer_ = -1;
  // By descriptor: whether it is in the set, for what, and whether forget() left it there.
  enum : std::uint8_t { kIn = 1, kOut = 2, kHeld = 4, kLeft = 8, kConnection = 16 };
  std::uint8_t& state(int fd);
  void remove(int fd);
  std::vector<std::uint8_t> state_;
  // The worker's watch of the set changes; with lendMutex_ held.
  void setWorkerWatching(bool watching);
  // The worker's timer went off: the set is the worker's again if the main thread kept it too long.
  void graceEnded();
  void armGrace(std::chrono::steady_clock::duration in);

  int worker_ = -1;  // the worker's outer set: this one's, while it is lent to nobody, and the grace's timer
  int grace_ = -1;   // the grace's timer
  std::mutex lendMutex_;
  bool workerWatching_ = true;  // guarded by lendMutex_
  bool mainSleeping_ = false;   // guarded by lendMutex_
  bool graceArmed_ = false;     // guarded by lendMutex_
  std::chrono::steady_clock::time_point graceEnds_;  // guarded by lendMutex_
};
