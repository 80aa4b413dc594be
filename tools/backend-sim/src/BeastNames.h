#pragma once
// The short names the server and the programs that talk to it over HTTP and WebSocket give
// Boost's networking parts; a file brings them in with `using namespace sim::net;`.

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/json.hpp>

namespace sim::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace json = boost::json;
using tcp = asio::ip::tcp;

}  // namespace sim::net
