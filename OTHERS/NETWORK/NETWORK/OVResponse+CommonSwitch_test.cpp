#include "NETWORK/NETWORK/OVResponse+CommonSwitch.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace {

OVResponse answer(std::int64_t code, const char* data) {
  OVResponse r;
  r.responseCode = code;
  r.responseData = boost::json::parse(data);
  return r;
}

TEST(OVResponseCommonSwitch, ReadsTheFirstEntryOfTheKeyExactly) {
  struct Case {
    const char* name;
    std::int64_t code;
    const char* data;
    bool expected;
  } cases[] = {
      {"enabled entry in a list", 200, R"([{"type":"A","status":"ENABLE"}])", true},
      {"disabled entry", 200, R"([{"type":"A","status":"DISABLE"}])", false},
      {"lower-case status", 200, R"([{"type":"A","status":"enable"}])", false},
      {"key missing", 200, R"([{"type":"B","status":"ENABLE"}])", false},
      {"first entry of the key decides", 200, R"([{"type":"A","status":"DISABLE"},{"type":"A","status":"ENABLE"}])", false},
      {"non-objects skipped", 200, R"([1,"A",null,{"type":"A","status":"ENABLE"}])", true},
      {"single object", 200, R"({"type":"A","status":"ENABLE"})", true},
      {"single object of another key", 200, R"({"type":"B","status":"ENABLE"})", false},
      {"status not text", 200, R"([{"type":"A","status":true}])", false},
      {"other code", 500, R"([{"type":"A","status":"ENABLE"}])", false},
      {"no data", 200, "null", false},
      {"text data", 200, R"("ENABLE")", false},
  };
  for (const auto& c : cases) EXPECT_EQ(enabelForKey(answer(c.code, c.data), "A"), c.expected) << c.name;
}

}  // namespace
