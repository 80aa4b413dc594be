#include "UTIL/ROUTER/OVRouter.h"

std::vector<std::string>& OVRouter::openedStandIn() {
  static std::vector<std::string> opened;
  return opened;
}

void OVRouter::openURLString(const std::string& url, const std::shared_ptr<void>&) { openedStandIn().push_back(url); }

std::string OVRouter::urlWithScheme(const std::string& scheme, const std::string& host, const std::string& path) {
  std::string url;
  url.reserve(scheme.size() + 3 + host.size() + path.size());
  url.append(scheme).append("://").append(host).append(path);
  return url;
}

std::shared_ptr<ui::ViewController>& OVRouter::currentViewControllerStandIn() {
  static std::shared_ptr<ui::ViewController> top;
  return top;
}
