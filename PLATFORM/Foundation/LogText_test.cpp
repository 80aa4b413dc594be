#include "Foundation/LogText.h"

#include <gtest/gtest.h>

#include <string>

TEST(LogText, ControlsAndBrokenBytesBecomeEscapesAndPrintableTextStays) {
  const struct {
    std::string raw;
    const char* logged;
  } cases[] = {
      {"Log in", "Log in"},
      {"\xE3\x83\xAD\xE3\x82\xB0\xE3\x82\xA4\xE3\x83\xB3 \xE0\xB8\x97", "\xE3\x83\xAD\xE3\x82\xB0\xE3\x82\xA4\xE3\x83\xB3 \xE0\xB8\x97"},
      {"a\nERROR forged line", "a\\x0AERROR forged line"},
      {"a\r\tb", "a\\x0D\\x09b"},
      {"\x1B[2J\x1B]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"del\x7F", "del\\x7F"},
      {"c1\xC2\x85next", "c1\\u0085next"},
      {"user\xE2\x80\xAEtxt.exe", "user\\u202Etxt.exe"},
      {"\xE2\x81\xA6isolate\xE2\x81\xA9", "\\u2066isolate\\u2069"},
      {"bad\xFF\xC0\xAF", "bad\\xFF\\xC0\\xAF"},
      {"cut\xE3\x83", "cut\\xE3\\x83"},
      {"surrogate\xED\xA0\x80", "surrogate\\xED\\xA0\\x80"},
      {"a\\x1B", "a\\\\x1B"},
  };
  for (const auto& c : cases) EXPECT_EQ(foundation::logText(c.raw), c.logged) << c.logged;
}
