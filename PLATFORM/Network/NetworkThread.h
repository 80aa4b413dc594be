#pragma once
// The one thread that does the process's socket I/O for WebSocket connections and the reachability
// monitor: one io_context, run by one worker thread started on first use and joined at process exit.
// Work posted to it must not block; results go back with dispatch::main().async. The context
// itself is never destroyed: services that live until the very end of the process may still post
// to it, or close their sockets, after the thread has ended; such late work is dropped.

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <thread>

namespace net {

class NetworkThread {
 public:
  static NetworkThread& shared();
  NetworkThread(const NetworkThread&) = delete;
  NetworkThread& operator=(const NetworkThread&) = delete;

  boost::asio::io_context& context() { return io_; }
  bool isCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  NetworkThread();
  ~NetworkThread() = delete;
  // At process exit: the thread ends; the context stays, stopped.
  void end();

  boost::asio::io_context io_{1};
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
  std::thread thread_;
};

}  // namespace net
