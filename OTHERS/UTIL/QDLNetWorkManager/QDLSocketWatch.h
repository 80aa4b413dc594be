#pragma once
// The sockets and the one time-out the transfer engine waits on: an epoll set with a timer in it.
// Any thread may change the set or the timer while a thread waits, and the wait sees the change,
// so starting a transfer never needs to wake a waiter first. The worker sleeps on an outer set
// that holds this one; the main thread may take it out of there while it sleeps on the set itself
// (then only the main thread wakes for an answer) and put it back when it wakes. Owned by the
// engine for the life of the process.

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
  // at a time with forget() (the engine calls both from libcurl, under its lock).
  void watch(int fd, bool in, bool out);
  // Stops watching `fd` (already closed or not watched: nothing happens). As watch().
  void forget(int fd);
  // The timer goes off after `ms` (0: at once); a negative value stops it. Any thread.
  void armIn(long ms);

  // Sleeps until the worker's set is ready, then does what collect() does. The worker.
  bool wait(std::vector<Ready>& ready);
  // Fills `ready` with the sockets ready now and returns whether the timer went off (and resets
  // it). Any thread; two at once share out what is ready between them.
  bool collect(std::vector<Ready>& ready);

  // The set itself, readable while something in it is ready: for the main run loop to wait on.
  int fd() const { return epoll_; }
  // Whether the worker's sleep includes the set. One thread (the main thread).
  void setWorkerWatching(bool watching);

 private:
  int epoll_ = -1;
  int timer_ = -1;
  std::vector<bool> held_;      // by descriptor: in the set as watch() and forget() left it
  int worker_ = -1;             // the worker's outer set: this one's, while it is lent to nobody
  bool workerWatching_ = true;  // the one thread calling setWorkerWatching()
};
