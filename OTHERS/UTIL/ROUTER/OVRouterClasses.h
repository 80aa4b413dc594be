#pragma once
// The classes the route table names, by name: guards and handlers, and the factories of target
// screens. A target takes only the query keys it declares, through its own typed table
// (`routerParameters()`), or builds itself from the query (`instanceWithParms`); no other key
// reaches it. Filled once at start-up (OVRouterClassList); main thread only.

#include "UIKit/Controllers/ViewController.h"
#include "UTIL/ROUTER/OVRouterOpenInterceptor.h"

#include <charconv>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using OVRouterQuery = std::map<std::string, std::string>;

// One declared query key of a target and how its text becomes the target's field.
template <class T>
struct OVRouterParameter {
  std::string key;
  std::function<void(T&, const std::string&)> set;

  static OVRouterParameter text(std::string key, std::string T::*field) {
    return {std::move(key), [field](T& t, const std::string& v) { t.*field = v; }};
  }
  // A value that is no whole number leaves the field as it is.
  static OVRouterParameter integer(std::string key, int64_t T::*field) {
    return {std::move(key), [field](T& t, const std::string& v) {
              int64_t n = 0;
              const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
              if (ec == std::errc() && end == v.data() + v.size()) t.*field = n;
            }};
  }
};

template <class T>
concept OVRouterInstanceCreateProtocol = requires(const OVRouterQuery& q) {
  { T::instanceWithParms(q) } -> std::convertible_to<ui::ViewControllerPtr>;
};

template <class T>
concept OVRouterDeclaresParameters = requires {
  { T::routerParameters() } -> std::convertible_to<const std::vector<OVRouterParameter<T>>&>;
};

class OVRouterClasses {
 public:
  using TargetFactory = std::function<ui::ViewControllerPtr(const OVRouterQuery&)>;

  OVRouterClasses() = delete;

  static void registerInterceptor(const std::string& name,
                                  std::shared_ptr<OVRouterOpenInterceptor> interceptor);
  static void registerTarget(const std::string& name, TargetFactory factory);
  template <class T>
  static void registerTargetClass(const std::string& name) {
    registerTarget(name, [](const OVRouterQuery& query) -> ui::ViewControllerPtr {
      if constexpr (OVRouterInstanceCreateProtocol<T>) {
        return T::instanceWithParms(query);
      } else {
        auto target = std::make_shared<T>();
        setTarget(*target, query);
        return target;
      }
    });
  }

  // Sets the declared parameters that the query holds; other keys are ignored.
  template <class T>
  static void setTarget(T& target, const OVRouterQuery& query) {
    if constexpr (OVRouterDeclaresParameters<T>) {
      for (const auto& parameter : T::routerParameters())
        if (const auto found = query.find(parameter.key); found != query.end())
          parameter.set(target, found->second);
    }
  }

  // None for a name no class was registered under.
  static std::shared_ptr<OVRouterOpenInterceptor> interceptorNamed(const std::string& name);
  static const TargetFactory* targetNamed(const std::string& name);

  static void removeAllForTesting();
};
