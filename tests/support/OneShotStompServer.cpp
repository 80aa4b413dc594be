#include "support/OneShotStompServer.h"

#include <boost/asio/ip/address.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <sys/socket.h>

namespace testsupport {

namespace asio = boost::asio;
namespace beast = boost::beast;

OneShotStompServer::OneShotStompServer(std::string firstReply)
    : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}), firstReply_(std::move(firstReply)) {
  thread_ = std::thread([this] { serve(); });
}

OneShotStompServer::~OneShotStompServer() {
  boost::system::error_code ec;
  // Shutting the listening socket down wakes an accept() that is still waiting.
  ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
  thread_.join();
  acceptor_.close(ec);
}

std::string OneShotStompServer::url(const std::string& path) const {
  return "ws://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + path;
}

std::vector<std::string> OneShotStompServer::received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

void OneShotStompServer::serve() {
  boost::system::error_code ec;
  asio::ip::tcp::socket socket(io_);
  acceptor_.accept(socket, ec);
  if (ec) return;
  beast::websocket::stream<asio::ip::tcp::socket> ws(std::move(socket));
  ws.accept(ec);
  for (bool first = true; !ec; first = false) {
    beast::flat_buffer buffer;
    ws.read(buffer, ec);
    if (ec) break;
    {
      std::lock_guard lock(mutex_);
      received_.push_back(beast::buffers_to_string(buffer.data()));
    }
    if (!first) continue;
    if (firstReply_.empty()) break;
    ws.write(asio::buffer(firstReply_), ec);
  }
  ws.close(beast::websocket::close_code::normal, ec);
}

}  // namespace testsupport
