#include "Network/StompMessageHeaders.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(StompMessageHeaders, LooksUpTheFirstOccurrenceAsTheDictionaryHeldIt) {
  const stomp::Frame frame{"MESSAGE", {{"destination", "/topic/a"}, {"foo", "1"}, {"foo", "2"}}, "body"};
  const stomp::MessageHeaders headers(frame);
  ASSERT_NE(headers.find("foo"), nullptr);
  EXPECT_EQ(*headers.find("foo"), "1");
  EXPECT_EQ(headers.at("destination"), "/topic/a");
  EXPECT_EQ(headers.count("foo"), 1u);
  EXPECT_EQ(headers.count("absent"), 0u);
  EXPECT_EQ(headers.find("absent"), nullptr);
  EXPECT_THROW(headers.at("absent"), std::out_of_range);

  const stomp::Headers dictionary = headers;
  EXPECT_EQ(dictionary, (stomp::Headers{{"destination", "/topic/a"}, {"foo", "1"}}));
}

}  // namespace
