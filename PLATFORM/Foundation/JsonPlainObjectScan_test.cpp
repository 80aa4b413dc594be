#include "Foundation/JsonFlatObjectParser.h"
#include "Foundation/JsonFlatObjectReader.h"
#include "Foundation/JsonPlainObjectScan.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace foundation {
namespace {

// Everything a caller can see of one reported member, and whether its views point into the text.
struct Seen {
  std::string key;
  bool keyInText = false;
  JsonScalar::Kind kind = JsonScalar::Kind::null;
  std::string text;
  bool textInText = false;
  bool boolean = false;
  std::uint64_t parsedBits = 0;
  bool fromLiteral = false;
  std::uint64_t numberBits = 0;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << s.key << (s.keyInText ? "" : "(copied)") << " kind " << static_cast<int>(s.kind) << " '" << s.text
             << (s.textInText ? "'" : "'(copied)") << " bool " << s.boolean << " parsed " << std::hex << s.parsedBits
             << " literal " << s.fromLiteral << " number " << s.numberBits << std::dec;
}

struct Answer {
  bool ok = false;
  std::vector<Seen> members;
};

template <class Read>
Answer answerOf(std::string_view text, Read read) {
  Answer answer;
  const auto inText = [&](std::string_view v) {
    return !v.empty() && v.data() >= text.data() && v.data() + v.size() <= text.data() + text.size();
  };
  auto onMember = [&](std::string_view key, const JsonScalar& v) {
    const bool number = v.kind == JsonScalar::Kind::number;
    answer.members.push_back({std::string(key), inText(key), v.kind, std::string(v.text), inText(v.text), v.boolean,
                              std::bit_cast<std::uint64_t>(v.parsed), v.fromLiteral,
                              number ? std::bit_cast<std::uint64_t>(v.number()) : 0});
  };
  using OnMember = decltype(onMember);
  answer.ok = read(text, &onMember, [](void* context, std::string_view key, const JsonScalar& value) {
    (*static_cast<OnMember*>(context))(key, value);
  });
  return answer;
}

Answer general(std::string_view text) {
  static JsonFlatObjectParser parser;
  return answerOf(text, [](auto... args) { return parser.read(args...); });
}
Answer scanned(std::string_view text) { return answerOf(text, scanPlainObject); }
Answer read(std::string_view text) {
  return answerOf(text, [](auto... args) { return flatObjectReader().read(args...); });
}

// The reader's answer is the parser's; the scan either gives that same answer or declines with
// nothing reported. Returns whether the scan took the text.
bool expectSameAsParser(std::string_view text) {
  const Answer reference = general(text);
  const Answer quick = scanned(text);
  const Answer got = read(text);
  EXPECT_EQ(got.ok, reference.ok) << text;
  EXPECT_EQ(got.members, reference.members) << text;
  if (quick.ok) {
    EXPECT_TRUE(reference.ok) << "scanned a text the parser refuses: " << text;
    EXPECT_EQ(quick.members, reference.members) << text;
  } else {
    EXPECT_TRUE(quick.members.empty()) << "declined after reporting: " << text;
  }
  return quick.ok;
}

std::string members(int count) {
  std::string text = "{";
  for (int i = 0; i < count; ++i) text += (i ? "," : "") + ("\"k" + std::to_string(i) + "\":" + std::to_string(i));
  return text + "}";
}

TEST(JsonPlainObjectScan, PlainObjectsReadExactlyAsTheParserReadsThem) {
  const std::vector<std::string> texts = {
      R"({"s":"SYM3","t":170000001004,"a":1.10011,"b":1.10009})",
      "{}",
      " \t\r\n{ \t\r\n} \t\r\n",
      " { \"s\" :\t\"A\" ,\n\"t\" : 1 , \"x\" : true , \"y\" : false , \"z\" : null } ",
      R"({"a":1,"a":"two","a":null})",
      R"({"":""})",
      // Every printable byte, and stops on either side of each eight-byte step.
      R"({"p":" !#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`abcdefghijklmnopqrstuvwxyz{|}~)"
      "\x7f\"}",
      R"({"1234567":"","12345678":"1234567","123456789":"12345678"})",
      R"({"long key that runs well past a few steps of eight bytes":"and a value just as long as that one"})",
      R"({"zero":0,"neg":-0,"negFrac":-0.0,"negExp":-0e5,"half":0.5,"tiny":0.000001})",
      R"({"e":1E2,"e2":1e-2,"e3":1.5e+3,"e4":-2.5E-3,"top":1e22,"bottom":1e-22,"zeros":1e00000000000000000001})",
      R"({"i":123456789012345678,"max":9223372036854775807,"min":-9223372036854775807,"exact":9007199254740992e0})",
      R"({"p":1.10010,"q":0.1,"r":123456.789,"s":-98765.4321e-3,"u":10e-1})",
      // Digit runs read eight at a time: across an eighth byte, up to the text's end, and in a
      // text too short to read eight bytes back from its end.
      R"({"n":12345678})", R"({"n":123456789})", R"({"n":1234567890123456})", R"({"n":0.1234567890123456})",
      R"({"n":1.12345678,"m":12345678.1})", R"({"a":1})", R"({"a":12})", R"({"":-1})", R"({"n":"}"})",
      "{\"n\":7 \t\r\n}",
      members(static_cast<int>(kMaxPlainMembers)),
  };
  for (const std::string& text : texts) {
    EXPECT_TRUE(expectSameAsParser(text)) << "the scan declined a plain object: " << text;
  }
}

TEST(JsonPlainObjectScan, DeclinesWhatItCannotReadExactlyAndTheParserReadsIt) {
  for (const std::string& text : std::vector<std::string>{
           // Escapes, in keys and in values.
           R"({"\u0073":"A"})", R"({"s":"a\"b"})", R"({"s":"a\\b"})", R"({"s":"\/"})", R"({"s":"\n"})",
           // Beyond ASCII.
           "{\"s\":\"\xC3\xA9\"}", "{\"\xE2\x82\xAC\":1}",
           // Nested values.
           R"({"n":{}})", R"({"n":{"s":"inner"},"s":"outer"})", R"({"l":[1,2]})", R"({"l":[]})",
           // Numbers the parser rounds its own way or holds beyond int64.
           R"({"n":123456789012345678901234})", R"({"n":18446744073709551615})", R"({"n":9223372036854775808})",
           R"({"n":-9223372036854775808})", R"({"n":1e400})", R"({"n":-1e400})", R"({"n":1e-400})",
           R"({"n":2.2250738585072011e-308})", R"({"n":0.30000000000000004})", R"({"n":1e23})", R"({"n":1.5e-23})",
           R"({"n":9007199254740993.0})", R"({"n":1e1001})", R"({"n":0.00000000000000000001})",
           members(static_cast<int>(kMaxPlainMembers) + 1), members(400)}) {
    EXPECT_FALSE(expectSameAsParser(text)) << text;
    EXPECT_TRUE(general(text).ok) << text;
  }
}

TEST(JsonPlainObjectScan, RefusesWhatTheParserRefuses) {
  using namespace std::string_literals;
  for (const std::string& text : std::vector<std::string>{
           "", " ", "{", "}", "{\"s\"", "{\"s\":", R"({"s":"A"} trailing)", R"({"s":"A"}{})", R"({"a":1} 2)",
           R"({"a":1}})", R"({"a":1 "b":2})", R"({"a":1,,"b":2})", R"({"a":1,})", "{,}", R"({"a"})", R"({"a":})",
           R"({"a" 1})", "{a:1}", "{'a':1}",
           // Numbers outside the grammar.
           R"({"a":01})", R"({"a":-01})", R"({"a":00})", R"({"a":1.})", R"({"a":.5})", R"({"a":-})", R"({"a":-a})",
           R"({"a":1e})", R"({"a":1e+})", R"({"a":1E-})", R"({"a":+1})", R"({"a":1.e5})", R"({"a":0x10})",
           R"({"a":1.5.5})", R"({"a":NaN})", R"({"a":Infinity})", R"({"a":-Infinity})", R"({"a":1e2.5})",
           // Words.
           R"({"a":tru})", R"({"a":truex})", R"({"a":nul})", R"({"a":True})", R"({"a":fals})",
           // Control bytes, raw or NUL, and broken strings.
           "{\"a\":\"x\ty\"}", "{\"a\n\":1}", "{\"s\":\"\x01\"}", "{\"a\":1}\0"s, "{\"a\":\"b\0c\"}"s, "\0{}"s,
           R"({"s":"abc)", R"({"s":"abcdefghijklmnop)", R"({"s)", "{\"s\":\"\xff\"}", "{\"s\":\"\xC3\"}",
           // Not one object.
           "[]", "42", "\"s\"", "null", "true", R"([{"s":"A"}])", R"({"a":1/*c*/})", R"({"a":1}//)",
           "\xEF\xBB\xBF{}"}) {
    EXPECT_FALSE(expectSameAsParser(text)) << text;
    EXPECT_FALSE(read(text).ok) << text;
  }
}

// A text is its view: what follows it in memory (here a quote, a brace, digits) is never read.
TEST(JsonPlainObjectScan, ReadsNothingPastTheEndOfTheText) {
  struct Cut {
    std::string memory;
    std::size_t size;
    bool ok;
  };
  for (const Cut& cut : std::vector<Cut>{{R"({"s":"abc}"})", 10, false},
                                         {R"({"s":"}"})", 7, false},
                                         {R"({"s"}:1})", 5, false},
                                         {R"({"a":1}23)", 7, true},
                                         {R"({"a":12345678}9)", 14, true},
                                         {R"({"a":"x"} ,"b":2})", 9, true}}) {
    const std::string_view text(cut.memory.data(), cut.size);
    expectSameAsParser(text);
    EXPECT_EQ(read(text).ok, cut.ok) << text;
  }
}

// Bodies of the feed broken and rebuilt byte by byte: wherever an edit lands (a member end, a
// digit, an exponent, a string's eighth byte), the reader answers as the parser does.
TEST(JsonPlainObjectScan, EditedBodiesReadAsTheParserReadsThem) {
  const std::vector<std::string> seeds = {
      R"({"s":"SYM3","t":170000001004,"a":1.10011,"b":1.10009})",
      R"( { "c" : "EURUSD" , "a" : -0.5e-3 , "b" : 12E+2 , "x" : [ true , { } ] , "n" : null , "f" : false } )",
      R"({"k":"long enough to cross two steps","e":"\u00e9\n","z":0})",
  };
  const std::string alphabet = "{}[]\":,.-+eE0123456789 \t\n\\uatrfsln\x01\x7f\x80\xC3\xA9";
  std::mt19937 random(20240611);
  int scannedCount = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text = seeds[random() % seeds.size()];
    for (int edits = 1 + static_cast<int>(random() % 3); edits > 0 && !text.empty(); --edits) {
      const std::size_t at = random() % text.size();
      const char byte = alphabet[random() % alphabet.size()];
      switch (random() % 3) {
        case 0: text[at] = byte; break;
        case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), byte); break;
        default: text.erase(at, 1); break;
      }
    }
    scannedCount += expectSameAsParser(text);
    if (testing::Test::HasFailure()) break;
  }
  // The edits must leave plenty of plain bodies, or the scan went untested.
  EXPECT_GT(scannedCount, 1000);
}

}  // namespace
}  // namespace foundation
