#pragma once
// Test-only: the seeded world read as the app reads it, one endpoint's data at a time, signed in as
// the demo user; figures come back as numbers whatever JSON type carries them.

#include "testing/RestApiFixture.h"

#include <map>
#include <string>

namespace testing_sim {

class WorldFixture : public RestApiFixture {
 protected:
  boost::json::value data(const std::string& method, const std::string& target,
                          const std::map<std::string, std::string>& params = {}) {
    auto env = send(request(method, target, params, token));
    EXPECT_EQ(env.at("code").as_int64(), 200) << target << " " << boost::json::serialize(env);
    return env.contains("data") ? env.at("data") : boost::json::value();
  }
  static std::string text(const boost::json::value& v) {
    return v.is_string() ? std::string(v.as_string()) : boost::json::serialize(v);
  }
  static double number(const boost::json::value& v) { return std::stod(text(v)); }
  std::string token = login();
};

}  // namespace testing_sim
