#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <gtest/gtest.h>

// The words follow the count by each language's rules; a language without plural forms writes
// its one text; the count itself is written as a count.
TEST(LocalizedPlural, ChoosesTheFormOfTheCountsCategoryInEachLanguage) {
  struct Case { const char* text; const char* locale; int64_t count; const char* expected; };
  const Case cases[] = {
      {"Sending to %d {one:chat|other:chats}", "en_US", 1, "Sending to 1 chat"},
      {"Sending to %d {one:chat|other:chats}", "en_US", 0, "Sending to 0 chats"},
      {"Sending to %d {one:chat|other:chats}", "en_US", 2, "Sending to 2 chats"},
      {"Sending to %d {one:chat|other:chats}", "en_US", 1204, "Sending to 1,204 chats"},
      {"An %d {one:Chat|other:Chats} senden", "de", 1, "An 1 Chat senden"},
      {"An %d {one:Chat|other:Chats} senden", "de", 3, "An 3 Chats senden"},
      {"%d 件のチャットに送信", "ja", 1, "1 件のチャットに送信"},
      {"Only %@ {one:step|other:steps} left", "en_US", 1, "Only 1 step left"},
      {"%d {one:receiver|other:receivers}", "ja", 1, "1 receivers"},            // ja has "other" alone
      {"%d {few:x|other:y}", "en_US", 1, "1 y"},                                // no "one": other answers
      {"%d {one:a|many:b|other:c}", "it", 1000000, "1,000,000 b"},
      {"Read {{this}} %d", "en_US", 2, "Read {{this}} 2"},                      // a highlight is no form list
  };
  for (const Case& c : cases) EXPECT_EQ(ov_pluralText(c.text, c.count, c.locale), c.expected) << c.text << " " << c.count;
}

TEST(LocalizedPlural, LooksTheKeyUpInTheApplicationsTable) {
  OVSetLocalizedStringsStandIn({{"Receivers", "%d {one:receiver|other:receivers}"}});
  EXPECT_EQ(OVLocalizedPlural("Receivers", 1), "1 receiver");
  EXPECT_EQ(OVLocalizedPlural("Receivers", 5), "5 receivers");
  OVSetLocalizedStringsStandIn({});
}
