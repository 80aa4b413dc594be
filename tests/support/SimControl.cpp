#include "support/SimControl.h"

#include <boost/asio.hpp>
#include <boost/json.hpp>

namespace testsupport {

std::string SimControl::raw(const std::string& method, const std::string& target, const std::string& body) {
  boost::asio::io_context io;
  boost::asio::ip::tcp::socket s(io);
  s.connect({boost::asio::ip::make_address("127.0.0.1"), port_});
  const std::string req = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
                          "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                          "\r\n\r\n" + body;
  boost::asio::write(s, boost::asio::buffer(req));
  std::string reply;
  boost::system::error_code ec;
  char buf[8192];
  for (;;) {
    const auto n = s.read_some(boost::asio::buffer(buf), ec);
    if (ec) break;
    reply.append(buf, n);
  }
  return reply;
}

boost::json::value SimControl::call(const std::string& method, const std::string& target, const std::string& body) {
  const std::string reply = raw(method, target, body);
  const auto start = reply.find("\r\n\r\n");
  if (start == std::string::npos) return nullptr;
  boost::system::error_code parseError;
  auto v = boost::json::parse(reply.substr(start + 4), parseError);
  if (parseError || !v.is_object() || !v.get_object().contains("data")) return nullptr;
  return v.get_object().at("data");
}

void SimControl::fault(const boost::json::object& settings) { call("POST", "/__sim/faults", boost::json::serialize(settings)); }

std::int64_t SimControl::release(const std::string& path) {
  auto data = call("POST", "/__sim/release", boost::json::serialize(boost::json::object{{"path", path}}));
  return data.is_object() ? data.get_object().at("released").as_int64() : -1;
}

boost::json::array SimControl::requests(const std::string& path) {
  auto data = call("GET", "/__sim/requests?path=" + path);
  return data.is_array() ? data.get_array() : boost::json::array{};
}

}  // namespace testsupport
