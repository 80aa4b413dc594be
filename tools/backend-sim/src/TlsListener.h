#pragma once
// The simulated back end's optional TLS port: accepts TLS connections on 127.0.0.1 with a given
// certificate and key (PEM files; tests generate them at run time), and carries each one's plain
// bytes to the server's own port, so REST and STOMP behave exactly as on the plain port. Runs on
// the server's I/O thread.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace sim {

class TlsListener {
 public:
  // Throws std::runtime_error when the certificate or key cannot be loaded or the port not bound.
  TlsListener(boost::asio::io_context& io, const std::string& certificateFile, const std::string& keyFile,
              std::uint16_t plainPort);
  TlsListener(const TlsListener&) = delete;
  TlsListener& operator=(const TlsListener&) = delete;

  std::uint16_t port() const { return port_; }
  // Closes the listener and every connection. I/O thread.
  void stop();

 private:
  void accept();

  boost::asio::io_context& io_;
  boost::asio::ssl::context tls_;
  boost::asio::ip::tcp::acceptor acceptor_;
  std::uint16_t plainPort_;
  std::uint16_t port_ = 0;
  std::map<std::uint64_t, std::function<void()>> closers_;
  std::uint64_t counter_ = 0;
};

}  // namespace sim
