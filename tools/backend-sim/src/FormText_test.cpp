#include "FormText.h"
#include "Multipart.h"

#include <gtest/gtest.h>

namespace {

TEST(FormText, DecodesPairsAndRejectsMalformedEscapesAndUtf8) {
  auto p = sim::parseFormText("a=1&b=x%20y&c=&d=%E6%97%A5+&a=2");
  ASSERT_TRUE(p.values) << p.error;
  EXPECT_EQ(p.values->at("a").as_string(), "1");  // first occurrence wins
  EXPECT_EQ(p.values->at("b").as_string(), "x y");
  EXPECT_EQ(p.values->at("c").as_string(), "");
  EXPECT_EQ(p.values->at("d").as_string(), "日+");
  EXPECT_TRUE(sim::parseFormText("").values->empty());
  for (const char* bad : {"a=%2", "a=%zz", "=1", "novalue", "a=%FF", "a=%C0%AF", "a=%ED%A0%80"})
    EXPECT_FALSE(sim::parseFormText(bad).values) << bad;
}

TEST(FormText, JsonParamsMustBeAUtf8Object) {
  EXPECT_TRUE(sim::parseJsonParams(R"({"members":[1,2]})").values);
  for (const char* bad : {"[1]", "5", "{", "{\"a\":\"\xff\"}"}) EXPECT_FALSE(sim::parseJsonParams(bad).values) << bad;
}

TEST(Multipart, ReadsFieldsAndFilePartsAndRejectsBrokenBodies) {
  const std::string body =
      "--XyZ\r\nContent-Disposition: form-data; name=\"uploadType\"\r\n\r\nAVATAR\r\n"
      "--XyZ\r\nContent-Disposition: form-data; name=\"file\"; filename=\"upload.png\"\r\n"
      "Content-Type: image/png\r\n\r\n\xff\xd8\xff\r\n--XyZ--\r\n";
  auto parts = sim::parseMultipart("multipart/form-data; boundary=XyZ", body);
  ASSERT_TRUE(parts);
  ASSERT_EQ(parts->size(), 2u);
  EXPECT_EQ((*parts)[0].name, "uploadType");
  EXPECT_EQ((*parts)[0].content, "AVATAR");
  EXPECT_EQ((*parts)[1].fileName, "upload.png");
  EXPECT_EQ((*parts)[1].contentType, "image/png");
  EXPECT_EQ((*parts)[1].content, "\xff\xd8\xff");
  EXPECT_FALSE(sim::parseMultipart("multipart/form-data", body));
  EXPECT_FALSE(sim::parseMultipart("multipart/form-data; boundary=XyZ", body.substr(0, 60)));
}

}  // namespace
