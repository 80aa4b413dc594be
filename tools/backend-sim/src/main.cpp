// The simulated broker back end as a program: parses its settings, listens on 127.0.0.1, prints
// "listening on 127.0.0.1:PORT" and serves until SIGINT or SIGTERM.
#include "KeyTable.h"
#include "Server.h"

#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

#include <charconv>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include <unistd.h>

namespace {

const char* kUsage =
    "usage: backend-sim [PORT] [--port N] [--seed N] [--tick-ms N] [--heart-beat SEND,RECV]\n"
    "                   [--key-table HEX48] [--resources DIR] [--demo-trades] [--demo-chat] [--tls-cert PEM --tls-key PEM]\n"
    "                   [--demo-receivers] [--parent-pid N]\n"
    "  PORT 0 (the default) picks a free port. The key table comes from --key-table, else the\n"
    "  environment variable VUVUZ_BODY_KEY_TABLE, else RESOURCES/config/body-key-table.\n"
    "  With --tls-cert and --tls-key a second port serves the same over TLS (printed as \"tls port N\").\n"
    "  --demo-trades gives the demo user's live account open positions, a pending order and closed deals.\n"
    "  --demo-chat gives the demo user a private chat and a group, and a message from the second\n"
    "  demo user a few seconds after the demo user's app starts listening for messages.\n"
    "  --demo-receivers adds, with --demo-chat, two quieter private chats of the demo user, so that\n"
    "  folders and group sends have several chats to offer.\n"
    "  --parent-pid N stops the server once process N is no longer its parent (a harness that\n"
    "  crashed leaves no server behind).\n";

template <class T>
bool number(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// Checks a few times a second whether the harness that started us is still our parent.
void stopWhenOrphaned(boost::asio::steady_timer& timer, pid_t parent, const std::function<void()>& stop) {
  timer.expires_after(std::chrono::milliseconds(200));
  timer.async_wait([&timer, parent, stop](const boost::system::error_code& ec) {
    if (ec) return;
    if (getppid() != parent) return stop();
    stopWhenOrphaned(timer, parent, stop);
  });
}

std::filesystem::path defaultResources(const char* argv0) {
  if (const char* env = std::getenv("VUVUZ_RESOURCES")) return env;
  std::error_code ec;
  auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0);
  return exe.parent_path() / "RESOURCES";
}

}  // namespace

int main(int argc, char** argv) {
  sim::ServerOptions options;
  std::optional<std::string> keyTable;
  pid_t parentPid = 0;
  std::filesystem::path resources = defaultResources(argv[0]);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "backend-sim: " << arg << " needs a value\n" << kUsage;
        std::exit(2);
      }
      return argv[++i];
    };
    bool good = true;
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "--port") {
      good = number(value(), options.port);
    } else if (arg == "--seed") {
      good = number(value(), options.seed);
    } else if (arg == "--tick-ms") {
      good = number(value(), options.tickMs) && options.tickMs >= 0;
    } else if (arg == "--heart-beat") {
      const std::string v = value();
      const auto comma = v.find(',');
      good = comma != std::string::npos && number(v.substr(0, comma), options.heartBeat.canSendMs) &&
             number(v.substr(comma + 1), options.heartBeat.wantRecvMs);
    } else if (arg == "--key-table") {
      keyTable = value();
    } else if (arg == "--tls-cert") {
      options.tlsCertificateFile = value();
    } else if (arg == "--tls-key") {
      options.tlsKeyFile = value();
    } else if (arg == "--demo-trades") {
      options.demoTrades = true;
    } else if (arg == "--demo-chat") {
      options.demoChat = true;
    } else if (arg == "--demo-receivers") {
      options.demoReceivers = true;
    } else if (arg == "--parent-pid") {
      good = number(value(), parentPid) && parentPid > 0;
    } else if (arg == "--resources") {
      resources = value();
    } else if (!arg.empty() && arg[0] != '-') {
      good = number(arg, options.port);
    } else {
      good = false;
    }
    if (!good) {
      std::cerr << "backend-sim: bad argument " << arg << "\n" << kUsage;
      return 2;
    }
  }
  auto table = sim::loadKeyTable(keyTable, resources);
  if (!table.table) {
    std::cerr << "backend-sim: no body key table: " << table.source << "\n";
    return 2;
  }
  options.keyTable = *table.table;

  try {
    sim::Server server(options);
    const auto port = server.listen();
    boost::asio::steady_timer parentWatch(server.io());
    boost::asio::signal_set signals(server.io(), SIGINT, SIGTERM);
    // Either way out cancels the other's wait: a pending one would keep the server's loop alive.
    signals.async_wait([&](const boost::system::error_code& ec, int) {
      if (ec) return;
      parentWatch.cancel();
      server.stop();
    });
    if (parentPid > 0) {
      if (getppid() != parentPid) return 0;
      stopWhenOrphaned(parentWatch, parentPid, [&] {
        signals.cancel();
        server.stop();
      });
    }
    // Before the port line, which is what the test harness waits for.
    if (server.tlsPort() != 0) std::cout << "tls port " << server.tlsPort() << std::endl;
    std::cout << "listening on 127.0.0.1:" << port << std::endl;
    server.run();
    std::cout << "stopped" << std::endl;
  } catch (const std::exception& e) {
    std::cerr << "backend-sim: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
