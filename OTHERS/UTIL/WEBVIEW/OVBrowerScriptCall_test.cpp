#include "UTIL/WEBVIEW/OVBrowerScriptCall.h"

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

namespace {

TEST(BrowserScriptCall, OnlyPlainScriptNamesAreCalled) {
  struct Case {
    std::string name;
    bool accepted;
  } cases[] = {
      {"cb", true},
      {"onToken", true},
      {"app.bridge.onToken", true},
      {"$", true},
      {"_a1.$b2", true},
      {std::string(128, 'a'), true},
      {"", false},
      {std::string(129, 'a'), false},
      {"1cb", false},
      {"a.1b", false},
      {".a", false},
      {"a.", false},
      {"a..b", false},
      {"a b", false},
      {"a-b", false},
      {"a[0]", false},
      {"cb()", false},
      {"a\nb", false},
      {"caf\xC3\xA9", false},
      {"window.webkit.messageHandlers.getToken.postMessage({callback:'leak'});void", false},
      {"cb;alert(1)", false},
      {"cb`", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OVBrowerScriptCall::isPlainScriptName(c.name), c.accepted) << c.name;
    EXPECT_EQ(OVBrowerScriptCall::callScript(c.name, std::string("x")).has_value(), c.accepted) << c.name;
  }
}

TEST(BrowserScriptCall, TheReplyTextReachesThePageUnchanged) {
  EXPECT_EQ(OVBrowerScriptCall::callScript("cb", std::nullopt), "cb()");
  EXPECT_EQ(OVBrowerScriptCall::callScript("cb", std::string()), "cb()");
  EXPECT_EQ(OVBrowerScriptCall::callScript("cb", std::string("LIGHT")), R"(cb("LIGHT"))");
  const std::string text = "a\\b`c${d}\"e'f</script>\n\xE2\x80\xA8g";
  const auto script = OVBrowerScriptCall::callScript("cb", text);
  ASSERT_TRUE(script);
  ASSERT_EQ(script->rfind("cb(", 0), 0u);
  const std::string argument = script->substr(3, script->size() - 4);
  EXPECT_EQ(argument.find('\n'), std::string::npos);
  EXPECT_EQ(argument.find("\xE2\x80\xA8"), std::string::npos) << "a line separator ends old literals";
  EXPECT_EQ(boost::json::parse(argument).as_string(), text);
}

}  // namespace
