#pragma once
// The one thread that does the process's socket I/O for WebSocket connections and the reachability
// monitor: one io_context, run by one worker thread started on first use and joined at process exit.
// Work posted to it must not block; results go back with dispatch::main().async.

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <thread>

namespace net {

class NetworkThread {
 public:
  static NetworkThread& shared();
  NetworkThread(const NetworkThread&) = delete;
  NetworkThread& operator=(const NetworkThread&) = delete;
  ~NetworkThread();

  boost::asio::io_context& context() { return io_; }
  bool isCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  NetworkThread();

  boost::asio::io_context io_{1};
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
  std::thread thread_;
};

}  // namespace net
