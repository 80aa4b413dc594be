#pragma once
// Client TLS settings for WebSocket connections: TLS 1.2 or later, the peer's certificate chain
// verified against the system's trust store (or a given set of authorities), and the host name
// checked against the certificate. Contexts are shared by connections and not changed after creation.

#include <boost/asio/ssl/context.hpp>

#include <memory>
#include <string>

namespace net {

// The system trust store; made on first use.
std::shared_ptr<boost::asio::ssl::context> defaultTlsContext();
// Trusts only the authorities in `pemText` (tests trust their own authority this way). Throws
// std::runtime_error when the text holds no certificate.
std::shared_ptr<boost::asio::ssl::context> tlsContextTrusting(const std::string& pemText);

}  // namespace net
