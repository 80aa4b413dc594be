#include "support/SimControl.h"

#include <boost/asio.hpp>
#include <boost/json.hpp>

namespace testsupport {

std::string simPost(std::uint16_t port, const std::string& target, const std::string& jsonBody) {
  namespace asio = boost::asio;
  asio::io_context io;
  asio::ip::tcp::socket s(io);
  boost::system::error_code ec;
  s.connect({asio::ip::make_address("127.0.0.1"), port}, ec);
  if (ec) return {};
  const std::string req = "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
                          "Content-Type: application/json\r\nContent-Length: " + std::to_string(jsonBody.size()) +
                          "\r\n\r\n" + jsonBody;
  asio::write(s, asio::buffer(req), ec);
  if (ec) return {};
  std::string reply;
  char buf[4096];
  for (;;) {
    const auto n = s.read_some(asio::buffer(buf), ec);
    if (ec) break;
    reply.append(buf, n);
  }
  const auto bodyAt = reply.find("\r\n\r\n");
  return bodyAt == std::string::npos ? std::string() : reply.substr(bodyAt + 4);
}

int simPush(std::uint16_t port, const std::string& endpoint, const std::string& destination, const std::string& body) {
  const std::string request = boost::json::serialize(
      boost::json::object{{"endpoint", endpoint}, {"destination", destination}, {"body", body}});
  boost::system::error_code ec;
  auto answer = boost::json::parse(simPost(port, "/__sim/push", request), ec);
  if (ec || !answer.is_object()) return -1;
  const auto* data = answer.as_object().if_contains("data");
  if (!data || !data->is_object()) return -1;
  const auto* delivered = data->as_object().if_contains("delivered");
  return delivered && delivered->is_int64() ? static_cast<int>(delivered->as_int64()) : -1;
}

}  // namespace testsupport
