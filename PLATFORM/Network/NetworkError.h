#pragma once
// Why a connection attempt failed or a connection ended, as the WebSocket and STOMP clients report
// it. A plain value; the message is for logs and never carries header values or tokens.

#include <string>

namespace net {

struct NetworkError {
  enum class Kind {
    Refused,    // not attempted: a malformed URL, or plain ws to another machine
    Resolve,    // the host name did not resolve
    Connect,    // the TCP connection failed or timed out
    Tls,        // the TLS handshake failed, certificate or host-name checks included
    Handshake,  // the WebSocket upgrade was refused
    Socket,     // reading or writing failed, or the peer closed the connection
    Server,     // the STOMP server answered ERROR
    Protocol,   // the server sent something that is not STOMP
    HeartBeat,  // nothing heard from the server for too long
  };
  Kind kind = Kind::Socket;
  std::string message;
};

}  // namespace net
