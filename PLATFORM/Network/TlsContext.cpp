#include "Network/TlsContext.h"

#include <stdexcept>

namespace net {

namespace ssl = boost::asio::ssl;

namespace {
std::shared_ptr<ssl::context> baseContext() {
  auto ctx = std::make_shared<ssl::context>(ssl::context::tls_client);
  SSL_CTX_set_min_proto_version(ctx->native_handle(), TLS1_2_VERSION);
  ctx->set_verify_mode(ssl::verify_peer);
  return ctx;
}
}  // namespace

std::shared_ptr<ssl::context> defaultTlsContext() {
  static const std::shared_ptr<ssl::context> shared = [] {
    auto ctx = baseContext();
    ctx->set_default_verify_paths();
    return ctx;
  }();
  return shared;
}

std::shared_ptr<ssl::context> tlsContextTrusting(const std::string& pemText) {
  auto ctx = baseContext();
  boost::system::error_code ec;
  ctx->add_certificate_authority(boost::asio::buffer(pemText), ec);
  if (ec) throw std::runtime_error("no certificate authority in the given text: " + ec.message());
  return ctx;
}

}  // namespace net
