#include "SETTING/ML/OVApplicationLeverageModel.h"

#include "Foundation/JsonLiteralParser.h"
#include "Foundation/ModelMapping.h"

#include <gtest/gtest.h>

#include <string>

TEST(OVApplicationLeverageModel, MapsProportionAndCurrentFromEitherKindOfValue) {
  struct Case { const char* json; const char* proportion; bool current; };
  const Case cases[] = {
      {R"({"proportion":"200","current":true})", "200", true},
      {R"({"proportion":500,"current":false})", "500", false},
      {R"({"proportion":1000,"current":1})", "1000", true},
      {R"({"proportion":"100"})", "100", false},
      {R"({"current":true})", "", true},
  };
  for (const auto& c : cases) {
    const auto option = foundation::modelFromJsonText<OVApplicationLeverageModel>(c.json);
    ASSERT_TRUE(option) << c.json;
    EXPECT_EQ(option->proportion, c.proportion) << c.json;
    EXPECT_EQ(option->current, c.current) << c.json;
  }
}

TEST(OVApplicationLeverageModel, ListKeepsTheServerOrderAndItsOneCurrentOption) {
  const auto parsed = foundation::parseJson(
      R"([{"proportion":100,"current":false},{"proportion":200,"current":true},{"proportion":400}])");
  ASSERT_TRUE(parsed);
  const auto list = foundation::modelsFromJson<OVApplicationLeverageModel>(parsed.document->root(),
                                                                           &parsed.document->literals());
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].proportion, "100");
  EXPECT_EQ(list[1].proportion, "200");
  EXPECT_EQ(list[2].proportion, "400");
  EXPECT_FALSE(list[0].current);
  EXPECT_TRUE(list[1].current);
  EXPECT_FALSE(list[2].current);
}
