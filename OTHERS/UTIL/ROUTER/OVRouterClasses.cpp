#include "UTIL/ROUTER/OVRouterClasses.h"

namespace {

std::map<std::string, std::shared_ptr<OVRouterOpenInterceptor>>& interceptors() {
  static std::map<std::string, std::shared_ptr<OVRouterOpenInterceptor>> table;
  return table;
}

std::map<std::string, OVRouterClasses::TargetFactory>& targets() {
  static std::map<std::string, OVRouterClasses::TargetFactory> table;
  return table;
}

}  // namespace

void OVRouterClasses::registerInterceptor(const std::string& name,
                                          std::shared_ptr<OVRouterOpenInterceptor> interceptor) {
  interceptors()[name] = std::move(interceptor);
}

void OVRouterClasses::registerTarget(const std::string& name, TargetFactory factory) {
  targets()[name] = std::move(factory);
}

std::shared_ptr<OVRouterOpenInterceptor> OVRouterClasses::interceptorNamed(const std::string& name) {
  const auto found = interceptors().find(name);
  return found == interceptors().end() ? nullptr : found->second;
}

const OVRouterClasses::TargetFactory* OVRouterClasses::targetNamed(const std::string& name) {
  const auto found = targets().find(name);
  return found == targets().end() ? nullptr : &found->second;
}

void OVRouterClasses::removeAllForTesting() {
  interceptors().clear();
  targets().clear();
}
