#include "support/SimControl.h"

#include <boost/asio.hpp>
#include <boost/json.hpp>

namespace testsupport {

std::string SimControl::raw(const std::string& method, const std::string& target, const std::string& body) {
  namespace asio = boost::asio;
  asio::io_context io;
  asio::ip::tcp::socket s(io);
  boost::system::error_code ec;
  s.connect({asio::ip::make_address("127.0.0.1"), port_}, ec);
  if (ec) return {};
  const std::string req = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
                          "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                          "\r\n\r\n" + body;
  asio::write(s, asio::buffer(req), ec);
  if (ec) return {};
  std::string reply;
  char buf[8192];
  for (;;) {
    const auto n = s.read_some(asio::buffer(buf), ec);
    if (ec) break;
    reply.append(buf, n);
  }
  return reply;
}

std::string SimControl::rawCall(const std::string& method, const std::string& target, const std::string& body) {
  const std::string reply = raw(method, target, body);
  const auto start = reply.find("\r\n\r\n");
  return start == std::string::npos ? std::string() : reply.substr(start + 4);
}

boost::json::value SimControl::call(const std::string& method, const std::string& target, const std::string& body) {
  boost::system::error_code parseError;
  auto v = boost::json::parse(rawCall(method, target, body), parseError);
  if (parseError || !v.is_object() || !v.get_object().contains("data")) return nullptr;
  return v.get_object().at("data");
}

void SimControl::fault(const boost::json::object& settings) { call("POST", "/__sim/faults", boost::json::serialize(settings)); }

std::int64_t SimControl::releaseOne(const std::string& path, std::int64_t index) {
  auto data = call("POST", "/__sim/release",
                   boost::json::serialize(boost::json::object{{"path", path}, {"only", index}}));
  return data.is_object() ? data.get_object().at("released").as_int64() : -1;
}

std::int64_t SimControl::release(const std::string& path) {
  auto data = call("POST", "/__sim/release", boost::json::serialize(boost::json::object{{"path", path}}));
  return data.is_object() ? data.get_object().at("released").as_int64() : -1;
}

boost::json::array SimControl::requests(const std::string& path) {
  auto data = call("GET", "/__sim/requests?path=" + path);
  return data.is_array() ? data.get_array() : boost::json::array{};
}

int SimControl::push(const std::string& endpoint, const std::string& destination, const std::string& body) {
  const auto data = call("POST", "/__sim/push",
                         boost::json::serialize(boost::json::object{
                             {"endpoint", endpoint}, {"destination", destination}, {"body", body}}));
  const auto* delivered = data.is_object() ? data.get_object().if_contains("delivered") : nullptr;
  return delivered && delivered->is_int64() ? static_cast<int>(delivered->as_int64()) : -1;
}

}  // namespace testsupport
