#pragma once
// The sockets and the one time-out the transfer engine's worker sleeps on: an epoll set with a
// timer in it. Any thread may change the set or the timer while the worker waits, and the wait
// sees the change, so starting a transfer never needs to wake the worker first. Owned by the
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

  // Watches `fd` for reading and/or writing, replacing what it was watched for. Any thread.
  void watch(int fd, bool in, bool out);
  // Stops watching `fd` (already closed or not watched: nothing happens). Any thread.
  void forget(int fd);
  // The timer goes off after `ms` (0: at once); a negative value stops it. Any thread.
  void armIn(long ms);

  // Sleeps until a watched socket is ready or the timer goes off; fills `ready` with the sockets
  // and returns whether the timer went off. One thread.
  bool wait(std::vector<Ready>& ready);

 private:
  int epoll_ = -1;
  int timer_ = -1;
};
