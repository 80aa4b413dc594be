#include "Foundation/URLComponents.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace foundation {
namespace {

using Items = std::vector<URLQueryItem>;

// Parsing ---

TEST(URLComponents, ParsesEachPart) {
  struct Case {
    const char* text;
    std::optional<std::string> scheme, user, password, host;
    std::optional<int> port;
    std::string path;  // decoded
    std::optional<std::string> query, fragment;
  };
  const Case cases[] = {
      {"https://user:pa:ss@www.example.com:8443/a/b%20c?x=1&y=2#frag", "https", "user", "pa:ss", "www.example.com",
       8443, "/a/b c", "x=1&y=2", "frag"},
      {"vuvuz://orv/app/main", "vuvuz", {}, {}, "orv", {}, "/app/main", {}, {}},
      {"http://example.com", "http", {}, {}, "example.com", {}, "", {}, {}},
      {"HTTP://Example.COM/", "HTTP", {}, {}, "Example.COM", {}, "/", {}, {}},  // case kept
      {"http://a:/", "http", {}, {}, "a", {}, "/", {}, {}},                     // empty port: none
      {"http://[::1]:8080/x", "http", {}, {}, "[::1]", 8080, "/x", {}, {}},
      {"http://u@h", "http", "u", {}, "h", {}, "", {}, {}},
      {"file:///tmp/a%2Fb", "file", {}, {}, "", {}, "/tmp/a/b", {}, {}},
      {"mailto:someone@example.com", "mailto", {}, {}, {}, {}, "someone@example.com", {}, {}},
      {"tel:+8613800000000", "tel", {}, {}, {}, {}, "+8613800000000", {}, {}},
      {"/relative/path?q", {}, {}, {}, {}, {}, "/relative/path", "q", {}},
      {"a/b:c", {}, {}, {}, {}, {}, "a/b:c", {}, {}},
      {"?x=%20", {}, {}, {}, {}, {}, "", "x= ", {}},
      {"#top", {}, {}, {}, {}, {}, "", {}, "top"},
      {"http://h/?#", "http", {}, {}, "h", {}, "/", "", ""},
      {"http://h/p?a=/?:@#x/?", "http", {}, {}, "h", {}, "/p", "a=/?:@", "x/?"},
      {"", {}, {}, {}, {}, {}, "", {}, {}},
  };
  for (const auto& c : cases) {
    const auto url = URLComponents::fromString(c.text);
    ASSERT_TRUE(url) << c.text;
    EXPECT_EQ(url->scheme(), c.scheme) << c.text;
    EXPECT_EQ(url->user(), c.user) << c.text;
    EXPECT_EQ(url->password(), c.password) << c.text;
    EXPECT_EQ(url->host(), c.host) << c.text;
    EXPECT_EQ(url->port(), c.port) << c.text;
    EXPECT_EQ(url->path(), c.path) << c.text;
    EXPECT_EQ(url->query(), c.query) << c.text;
    EXPECT_EQ(url->fragment(), c.fragment) << c.text;
  }
}

TEST(URLComponents, TextThatIsNoURLGivesNothing) {
  const char* cases[] = {
      "http://exa mple.com/",         // a space
      "http://a/b c",
      "http://a/\n",
      "http://a/\x01",
      "ht tp://x",
      "1http://x",                   // a scheme starts with a letter
      ":no-scheme",
      "http://a:99999/",             // ports stop at 65535
      "http://a:80a/",
      "http://a:-1/",
      "http://a:123456/",
      "http://a/%4",                 // malformed escapes
      "http://a/%zz",
      "http://a/?q=%",
      "http://a/#%G1",
      "http://\xE4\xBE\x8B\xE5\xAD\x90.com/",  // raw non-ASCII
      "http://a/\xC3\xA9",
      "http://[::1/",                // IP literals
      "http://[::1]x/",
      "http://[zz]/",
      "http://[]/",
      "http://a/#frag#again",
      "http://user@@host/",
      "http://a/<script>",
      "http://a/{x}",
      "http://a\\b/",
      "http://a/\"q\"",
      "http://a:b:c/",
  };
  for (const char* text : cases) {
    EXPECT_FALSE(URLComponents::fromString(text)) << text;
  }
}

TEST(URLComponents, WellFormedTextRoundTrips) {
  const char* cases[] = {
      "https://user:pa:ss@www.example.com:8443/a/b%20c?x=1&y=2#frag",
      "vuvuz://orv/app/im/chat/detail?jsonParam=%7B%22id%22%3A1%7D",
      "http://[::1]:8080/x",
      "file:///tmp/x",
      "mailto:someone@example.com",
      "/relative/path?q",
      "?x=1&x=2",
      "http://h/?#",
      "http://h:0",
      "",
  };
  for (const char* text : cases) {
    const auto url = URLComponents::fromString(text);
    ASSERT_TRUE(url) << text;
    EXPECT_EQ(url->string(), text);
  }
}

// Query items ---

TEST(URLComponents, QueryItemsKeepOrderDuplicatesAndTheDifferenceBetweenNoValueAndEmpty) {
  struct Case {
    const char* text;
    std::optional<Items> items;
  };
  const Case cases[] = {
      {"http://h/p", std::nullopt},
      {"http://h/p?", Items{}},
      {"http://h/p?a=1&b&c=&a=2", Items{{"a", "1"}, {"b", std::nullopt}, {"c", ""}, {"a", "2"}}},
      {"http://h/p?=v&&d=x=y", Items{{"", "v"}, {"", std::nullopt}, {"d", "x=y"}}},
      {"http://h/p?q=a+b%20c", Items{{"q", "a+b c"}}},  // "+" is not a space
      {"http://h/p?n%26m=%3D%26", Items{{"n&m", "=&"}}},
      {"http://h/p?e=%C3%A9#x=1", Items{{"e", "\xC3\xA9"}}},
      {"http://h/p?ok=1&bad=%FF", std::nullopt},  // not UTF-8
  };
  for (const auto& c : cases) {
    const auto url = URLComponents::fromString(c.text);
    ASSERT_TRUE(url) << c.text;
    EXPECT_EQ(url->queryItems(), c.items) << c.text;
  }
  // The undecoded items are still there for a caller that wants them.
  EXPECT_EQ(URLComponents::fromString("http://h/p?ok=1&bad=%FF")->percentEncodedQueryItems(),
            (Items{{"ok", "1"}, {"bad", "%FF"}}));
}

TEST(URLComponents, QueryItemsSetByValueSurviveARoundTrip) {
  const Items items = {{"url", "https://x.com/a?b=1&c=2#f"},
                       {"title", "A+B = C 100%"},
                       {"name&co", std::nullopt},
                       {"empty", ""},
                       {"url", "\xC3\xA9" "\xF0\x9F\x98\x80"}};
  URLComponents url;
  ASSERT_TRUE(url.setScheme("vuvuz"));
  url.setHost("orv");
  url.setPath("/app/browser");
  url.setQueryItems(items);
  const auto text = url.string();
  ASSERT_TRUE(text);
  EXPECT_EQ(*text,
            "vuvuz://orv/app/browser?url=https://x.com/a?b%3D1%26c%3D2%23f&title=A%2BB%20%3D%20C%20100%25"
            "&name%26co&empty=&url=%C3%A9%F0%9F%98%80");
  const auto parsed = URLComponents::fromString(*text);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->queryItems(), items);

  url.setQueryItems(std::nullopt);
  EXPECT_EQ(url.string(), "vuvuz://orv/app/browser");
  url.setQueryItems(Items{});
  EXPECT_EQ(url.string(), "vuvuz://orv/app/browser?");
}

TEST(URLComponents, EncodedQueryItemsMustNotBreakTheirSeparators) {
  URLComponents url;
  EXPECT_TRUE(url.setPercentEncodedQueryItems(Items{{"url", "https%3A%2F%2Fx.com%3Fa%3D1"}, {"k", "a=b"}}));
  EXPECT_EQ(url.percentEncodedQuery(), "url=https%3A%2F%2Fx.com%3Fa%3D1&k=a=b");
  EXPECT_EQ(url.queryItems(), (Items{{"url", "https://x.com?a=1"}, {"k", "a=b"}}));
  for (const Items& bad : {Items{{"a&b", "1"}}, Items{{"a=b", "1"}}, Items{{"a", "1&2"}}, Items{{"a", "%zz"}},
                           Items{{"a", "#"}}, Items{{"a b", std::nullopt}}}) {
    EXPECT_FALSE(url.setPercentEncodedQueryItems(bad)) << bad.front().name;
    EXPECT_EQ(url.percentEncodedQuery(), "url=https%3A%2F%2Fx.com%3Fa%3D1&k=a=b");
  }
}

// Building ---

TEST(URLComponents, DecodedPartsAreEncodedForTheirPlace) {
  URLComponents url;
  ASSERT_TRUE(url.setScheme("https"));
  url.setUser("me@home");
  url.setPassword("p:w/d");
  url.setHost("a:b@c");  // a ":" outside brackets would become a port
  ASSERT_TRUE(url.setPort(8080));
  url.setPath("/dir one/file?#.txt");
  url.setQuery("a=1&b=two words");
  url.setFragment("sec tion#2");
  EXPECT_EQ(url.string(),
            "https://me%40home:p%3Aw%2Fd@a%3Ab%40c:8080/dir%20one/file%3F%23.txt?a=1&b=two%20words#sec%20tion%232");
  EXPECT_EQ(url.host(), "a:b@c");
  EXPECT_EQ(url.path(), "/dir one/file?#.txt");

  url.setHost("[::1]");
  url.setUser(std::nullopt);
  url.setPassword(std::nullopt);
  EXPECT_EQ(url.percentEncodedHost(), "[::1]");
  EXPECT_EQ(URLComponents::fromString(url.string().value())->host(), "[::1]");
}

TEST(URLComponents, RefusesSettingsThatCannotBeWritten) {
  URLComponents url;
  ASSERT_TRUE(url.setScheme("http"));
  EXPECT_FALSE(url.setScheme("1http"));
  EXPECT_FALSE(url.setScheme("ht tp"));
  EXPECT_FALSE(url.setScheme(""));
  EXPECT_EQ(url.scheme(), "http");
  EXPECT_FALSE(url.setPort(65536));
  EXPECT_FALSE(url.setPort(-1));
  EXPECT_EQ(url.port(), std::nullopt);
  EXPECT_FALSE(url.setPercentEncodedPath("/a b"));
  EXPECT_FALSE(url.setPercentEncodedPath("/a%2"));
  EXPECT_FALSE(url.setPercentEncodedQuery("a#b"));
  EXPECT_TRUE(url.setPercentEncodedPath("/a%20b"));
  EXPECT_EQ(url.path(), "/a b");
}

TEST(URLComponents, PartsThatCannotFormAURLGiveNoText) {
  struct Case {
    const char* name;
    URLComponents url;
  };
  std::vector<Case> cases;
  auto add = [&](const char* name, auto build) {
    URLComponents url;
    build(url);
    cases.push_back({name, url});
  };
  add("port without host", [](URLComponents& u) { u.setPort(80); });
  add("user without host", [](URLComponents& u) { u.setUser("me"); });
  add("relative path after host", [](URLComponents& u) { u.setHost("h"); u.setPath("p"); });
  add("path that reads as a host", [](URLComponents& u) { u.setScheme("x"); u.setPath("//h/p"); });
  add("first segment that reads as a scheme", [](URLComponents& u) { u.setPath("a:b/c"); });
  for (const auto& c : cases) {
    EXPECT_EQ(c.url.string(), std::nullopt) << c.name;
  }
}

}  // namespace
}  // namespace foundation
