#include "TlsListener.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ssl/stream.hpp>

#include <array>
#include <stdexcept>

namespace sim {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {

// One TLS client carried to the plain port: two pumps, one per direction, until either side ends.
class Splice : public std::enable_shared_from_this<Splice> {
 public:
  Splice(asio::io_context& io, tcp::socket client, ssl::context& tls, std::uint16_t plainPort)
      : tls_(std::move(client), tls), plain_(io), plainPort_(plainPort) {}

  void start() {
    tls_.async_handshake(ssl::stream_base::server, [self = shared_from_this()](boost::system::error_code ec) {
      if (ec) return self->close();  // an untrusting client gives up here; that is expected
      self->plain_.async_connect({asio::ip::make_address("127.0.0.1"), self->plainPort_},
                                 [self](boost::system::error_code ec2) {
                                   if (ec2) return self->close();
                                   self->fromClient();
                                   self->toClient();
                                 });
    });
  }

  void close() {
    if (closed_) return;
    closed_ = true;
    boost::system::error_code ec;
    plain_.close(ec);
    tls_.lowest_layer().shutdown(tcp::socket::shutdown_both, ec);
    tls_.lowest_layer().close(ec);
    if (onClosed) onClosed();
  }

  std::function<void()> onClosed;

 private:
  void fromClient() {
    tls_.async_read_some(asio::buffer(up_), [self = shared_from_this()](boost::system::error_code ec, std::size_t n) {
      if (ec) return self->close();
      asio::async_write(self->plain_, asio::buffer(self->up_.data(), n), [self](boost::system::error_code ec2, std::size_t) {
        if (ec2) return self->close();
        self->fromClient();
      });
    });
  }

  void toClient() {
    plain_.async_read_some(asio::buffer(down_), [self = shared_from_this()](boost::system::error_code ec, std::size_t n) {
      if (ec) return self->close();
      asio::async_write(self->tls_, asio::buffer(self->down_.data(), n), [self](boost::system::error_code ec2, std::size_t) {
        if (ec2) return self->close();
        self->toClient();
      });
    });
  }

  ssl::stream<tcp::socket> tls_;
  tcp::socket plain_;
  std::uint16_t plainPort_;
  std::array<char, 16 * 1024> up_{}, down_{};
  bool closed_ = false;
};

}  // namespace

TlsListener::TlsListener(asio::io_context& io, const std::string& certificateFile, const std::string& keyFile,
                         std::uint16_t plainPort)
    : io_(io), tls_(ssl::context::tls_server), acceptor_(io), plainPort_(plainPort) {
  boost::system::error_code ec;
  tls_.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3);
  tls_.use_certificate_chain_file(certificateFile, ec);
  if (ec) throw std::runtime_error("cannot load the TLS certificate " + certificateFile + ": " + ec.message());
  tls_.use_private_key_file(keyFile, ssl::context::pem, ec);
  if (ec) throw std::runtime_error("cannot load the TLS key " + keyFile + ": " + ec.message());
  const tcp::endpoint at(asio::ip::make_address("127.0.0.1"), 0);
  acceptor_.open(at.protocol(), ec);
  if (!ec) acceptor_.bind(at, ec);
  if (!ec) acceptor_.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) throw std::runtime_error("cannot listen for TLS on 127.0.0.1: " + ec.message());
  port_ = acceptor_.local_endpoint().port();
  accept();
}

void TlsListener::accept() {
  acceptor_.async_accept([this](boost::system::error_code ec, tcp::socket socket) {
    if (ec) {
      if (ec == asio::error::operation_aborted || !acceptor_.is_open()) return;
      return accept();
    }
    auto splice = std::make_shared<Splice>(io_, std::move(socket), tls_, plainPort_);
    const auto id = ++counter_;
    std::weak_ptr<Splice> weak = splice;
    closers_[id] = [weak] {
      if (auto s = weak.lock()) s->close();
    };
    splice->onClosed = [this, id] { closers_.erase(id); };
    splice->start();
    accept();
  });
}

void TlsListener::stop() {
  boost::system::error_code ec;
  acceptor_.close(ec);
  auto closers = std::move(closers_);
  closers_.clear();
  for (auto& [id, close] : closers) close();
}

}  // namespace sim
