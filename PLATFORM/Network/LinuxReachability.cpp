#include "Network/LinuxReachability.h"

#include "Foundation/Dispatch.h"
#include "Foundation/Log.h"
#include "Network/NetworkThread.h"

#include <boost/asio/generic/raw_protocol.hpp>
#include <boost/asio/post.hpp>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <sstream>

namespace net {

namespace {

std::vector<std::vector<std::string_view>> lines(std::string_view text) {
  std::vector<std::vector<std::string_view>> out;
  while (!text.empty()) {
    const auto nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
      const std::size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
      if (i > start) fields.push_back(line.substr(start, i - start));
    }
    if (!fields.empty()) out.push_back(std::move(fields));
  }
  return out;
}

std::string readText(const char* path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool readDefaultRoute() { return hasDefaultRoute(readText("/proc/net/route"), readText("/proc/net/ipv6_route")); }

}  // namespace

bool hasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes) {
  constexpr unsigned kRouteUp = 0x1;
  // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the first line names the columns.
  for (const auto& f : lines(ipv4Routes)) {
    if (f.size() < 8 || f[0] == "Iface" || f[0] == "lo") continue;
    unsigned flags = 0;
    try {
      flags = static_cast<unsigned>(std::stoul(std::string(f[3]), nullptr, 16));
    } catch (const std::exception&) {
      continue;
    }
    if (f[1] == "00000000" && f[7] == "00000000" && (flags & kRouteUp)) return true;
  }
  // Destination PrefixLength Source SourcePrefix NextHop Metric RefCnt Use Flags Interface.
  for (const auto& f : lines(ipv6Routes)) {
    if (f.size() < 10 || f[9] == "lo") continue;
    if (f[0] == "00000000000000000000000000000000" && f[1] == "00") return true;
  }
  return false;
}

// The netlink side, on the network thread.
struct LinuxReachability::Watcher : std::enable_shared_from_this<Watcher> {
  explicit Watcher(bool reachable) : socket(NetworkThread::shared().context()), last(reachable) {}

  bool open() {
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0) return false;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      ::close(fd);
      return false;
    }
    boost::system::error_code ec;
    socket.assign(boost::asio::generic::raw_protocol(AF_NETLINK, NETLINK_ROUTE), fd, ec);
    if (ec) {
      ::close(fd);
      return false;
    }
    return true;
  }

  void read() {
    socket.async_receive(boost::asio::buffer(buffer), [self = shared_from_this()](boost::system::error_code ec, std::size_t) {
      if (ec) return;  // closed by stopNotifier()
      const bool now = readDefaultRoute();
      if (now != self->last) {
        self->last = now;
        dispatch::main().async([owner = self->owner, now] {
          if (auto o = owner.lock()) o->changed(now);
        });
      }
      self->read();
    });
  }

  boost::asio::generic::raw_protocol::socket socket;
  std::array<char, 8192> buffer{};
  std::weak_ptr<LinuxReachability> owner;
  bool last;
};

std::shared_ptr<LinuxReachability> LinuxReachability::create() {
  auto monitor = std::shared_ptr<LinuxReachability>(new LinuxReachability);
  // The kernel's route table is memory, not disk: reading it here keeps the first answer exact.
  monitor->reachable_ = readDefaultRoute();
  return monitor;
}

LinuxReachability::~LinuxReachability() { stopNotifier(); }

bool LinuxReachability::startNotifier() {
  if (watcher_) return true;
  auto watcher = std::make_shared<Watcher>(reachable_);
  watcher->owner = std::static_pointer_cast<LinuxReachability>(shared_from_this());
  if (!watcher->open()) {
    foundation::log::warn("reachability: cannot watch the route table; assuming it does not change");
    return false;
  }
  watcher_ = watcher;
  boost::asio::post(NetworkThread::shared().context(), [watcher] { watcher->read(); });
  return true;
}

void LinuxReachability::stopNotifier() {
  if (!watcher_) return;
  boost::asio::post(NetworkThread::shared().context(), [watcher = std::move(watcher_)] {
    boost::system::error_code ec;
    watcher->socket.close(ec);
  });
  watcher_.reset();
}

void LinuxReachability::changed(bool reachable) {
  if (reachable == reachable_) return;
  reachable_ = reachable;
  postChange();
}

}  // namespace net
