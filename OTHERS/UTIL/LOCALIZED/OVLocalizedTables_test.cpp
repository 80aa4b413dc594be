// The thirteen language tables against the code: every key the sources look up is in every
// table, every table holds English's keys with English's placeholders, and each file keeps the
// shape that lets concurrent changes merge (sorted by key, one key a line).

#include "UTIL/LOCALIZED/OVLocalized.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "USER/ME/VW/OVApplicationMineUnloginView.h"
#include "support/BuildPaths.h"
#include "support/SourceKeyScan.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSources = testsupport::sourceDir();
const fs::path kResources = kSources / "RESOURCES";

struct Table {
  std::string code;
  std::map<std::string, std::string> texts;
};

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string joined(const std::vector<std::string>& parts, const char* separator = ", ") {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : separator) + part;
  return out;
}

// Format placeholders ("%@", "%d", "%ld", "%1$@", "%%"), positional "{0}", and the "{{" "}}" that
// mark a highlighted phrase, in text order.
std::vector<std::string> placeholdersOf(std::string_view text) {
  static const char* const kConversions[] = {"@", "lld", "ld", "lu", "d", "i", "u", "s", "f", "%"};
  std::vector<std::string> found;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%') {
      size_t j = i + 1;
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      if (j < text.size() && text[j] == '$' && j > i + 1) ++j;
      else j = i + 1;
      for (const char* conversion : kConversions) {
        if (text.substr(j).starts_with(conversion)) {
          const size_t end = j + std::string_view(conversion).size();
          found.emplace_back(text.substr(i, end - i));
          i = end - 1;
          break;
        }
      }
    } else if (text.substr(i).starts_with("{{") || text.substr(i).starts_with("}}")) {
      found.emplace_back(text.substr(i, 2));
      ++i;
    } else if (text[i] == '{') {
      size_t j = i + 1;
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      if (j > i + 1 && j < text.size() && text[j] == '}') {
        found.emplace_back(text.substr(i, j + 1 - i));
        i = j;
      }
    }
  }
  return found;
}

// Placeholders as a translation may reorder them: each format placeholder numbered ("%@" takes
// the next argument, "%2$@" the second) and sorted; the others ("%%", "{{", "{0}") in text order.
std::vector<std::string> comparablePlaceholders(const std::vector<std::string>& found) {
  std::vector<std::string> fixed, numbered;
  size_t next = 1;
  for (const std::string& p : found) {
    if (p.size() < 2 || p[0] != '%' || p[1] == '%') {
      fixed.push_back(p);
      continue;
    }
    const size_t dollar = p.find('$');
    if (dollar == std::string::npos) numbered.push_back(std::to_string(next++) + "$" + p.substr(1));
    else numbered.push_back(p.substr(1));
  }
  std::sort(numbered.begin(), numbered.end());
  fixed.insert(fixed.end(), numbered.begin(), numbered.end());
  return fixed;
}

// The keys of `keys` that `table` lacks, as one message naming the table and each key.
std::vector<std::string> lookupFaults(const std::vector<Table>& tables, const std::set<std::string>& keys) {
  std::vector<std::string> faults;
  for (const Table& table : tables) {
    std::vector<std::string> missing;
    for (const std::string& key : keys)
      if (!table.texts.contains(key)) missing.push_back("\"" + key + "\"");
    if (!missing.empty())
      faults.push_back("table " + table.code + " lacks " + std::to_string(missing.size()) +
                       " key(s) the code looks up: " + joined(missing));
  }
  return faults;
}

// Each table against English (the first): the same keys, and the same placeholders in each text.
std::vector<std::string> englishFaults(const std::vector<Table>& tables) {
  std::vector<std::string> faults;
  const Table& english = tables.front();
  for (size_t t = 1; t < tables.size(); ++t) {
    const Table& table = tables[t];
    std::vector<std::string> missing, extra;
    for (const auto& [key, text] : english.texts) {
      const auto it = table.texts.find(key);
      if (it == table.texts.end()) {
        missing.push_back("\"" + key + "\"");
        continue;
      }
      const auto want = placeholdersOf(text), have = placeholdersOf(it->second);
      if (comparablePlaceholders(want) != comparablePlaceholders(have))
        faults.push_back("table " + table.code + ", key \"" + key + "\": placeholders [" + joined(have) +
                         "] differ from English's [" + joined(want) + "]");
    }
    for (const auto& [key, text] : table.texts)
      if (!english.texts.contains(key)) extra.push_back("\"" + key + "\"");
    if (!missing.empty())
      faults.push_back("table " + table.code + " lacks " + std::to_string(missing.size()) +
                       " English key(s): " + joined(missing));
    if (!extra.empty()) faults.push_back("table " + table.code + " has key(s) English lacks: " + joined(extra));
  }
  return faults;
}

fs::path tableFile(const std::string& code) { return kResources / (code + ".lproj") / "Localizable.json"; }

// The tables of the application's language list, English first.
std::vector<Table> languageTables() {
  std::vector<Table> tables;
  for (const auto& entry : OVLocalized::languages()) {
    Table table{std::string(entry.at("code").as_string()), {}};
    boost::system::error_code error;
    const auto parsed = boost::json::parse(readFile(tableFile(table.code)), error);
    if (!error && parsed.is_object())
      for (const auto& [key, text] : parsed.as_object())
        if (text.is_string()) table.texts.emplace(key, text.as_string());
    tables.push_back(std::move(table));
  }
  return tables;
}

// Keys built at run time from a part the scan found, with the suffixes the code appends.
std::map<std::string, std::vector<std::string>> builtKeyFamilies() {
  std::vector<std::string> unloginTips;  // the signed-out Me tab numbers its selling points from 1
  for (int i = 1; i <= OVApplicationMineUnloginView::kItemCount; ++i) unloginTips.push_back(std::to_string(i));
  // A service channel's title: the phone and e-mail kinds by their code.
  return {{"Trade_Unlogin_Tips_", unloginTips}, {"Service_Type_", {"PHONE", "EMAIL"}}};
}

// Literals of key shape that are no key.
const std::set<std::string> kNotKeys = {
    "HarmonyOS_Sans_Bold",  // a font family
};

bool isScanned(const fs::path& file) {
  const std::string name = file.filename().string();
  if (file.extension() != ".cpp" && file.extension() != ".h") return false;
  // Tests and their helpers name keys that must not exist.
  for (const char* mark : {"_test.", "Testing.", "TestFixture.", "TestSupport."})
    if (name.find(mark) != std::string::npos) return false;
  return true;
}

struct LookedUp {
  std::set<std::string> keys;
  std::vector<std::string> unknownParts;  // "part (file)"
};

// Every key the application's code looks up: the sources of the features, the infrastructure and
// the application delegate, the keys built from parts, and the indicator parameter names that the
// chart settings file hands to the lookup.
LookedUp keysTheApplicationLooksUp() {
  std::vector<fs::path> files;
  for (const char* folder : {"CLASS", "OTHERS"})
    for (const auto& entry : fs::recursive_directory_iterator(kSources / folder))
      if (entry.is_regular_file() && isScanned(entry.path())) files.push_back(entry.path());
  for (const auto& entry : fs::directory_iterator(kSources))
    if (entry.is_regular_file() && isScanned(entry.path())) files.push_back(entry.path());

  LookedUp out;
  const auto families = builtKeyFamilies();
  for (const fs::path& file : files) {
    const auto found = testsupport::scanSourceKeys(readFile(file));
    out.keys.insert(found.keys.begin(), found.keys.end());
    for (const std::string& part : found.parts) {
      const auto family = families.find(part);
      if (family == families.end()) {
        out.unknownParts.push_back("\"" + part + "\" (" + fs::relative(file, kSources).string() + ")");
        continue;
      }
      for (const std::string& suffix : family->second) out.keys.insert(part + suffix);
    }
  }
  const auto settings = boost::json::parse(readFile(kResources / "KLineSetting.json"));
  for (const auto& indicator : settings.as_array())
    for (const auto& item : indicator.at("items").as_array()) out.keys.emplace(item.at("name").as_string());
  for (const std::string& notKey : kNotKeys) out.keys.erase(notKey);
  // A literal that names a picture of the resources is an image name, not a text.
  std::erase_if(out.keys, [](const std::string& key) {
    for (const char* suffix : {"@3x.png", "@2x.png", ".png", ".gif"})
      if (fs::exists(kResources / (key + suffix))) return true;
    return false;
  });
  return out;
}

TEST(LocalizedTables, TheLanguageListNamesThirteenTablesEachAFlatObjectSortedByKeyOneKeyALine) {
  const auto list = OVLocalized::languages();
  ASSERT_EQ(list.size(), 13u);
  for (const auto& entry : list) {
    const std::string code(entry.at("code").as_string());
    SCOPED_TRACE(code);
    const std::string text = readFile(tableFile(code));
    boost::system::error_code error;
    const auto parsed = boost::json::parse(text, error);
    ASSERT_FALSE(error) << tableFile(code) << ": " << error.message();
    ASSERT_TRUE(parsed.is_object());
    const auto& object = parsed.as_object();
    std::string previous;
    for (const auto& [key, value] : object) {
      EXPECT_TRUE(value.is_string()) << key;
      EXPECT_LT(previous, std::string(key)) << "keys out of order at \"" << key << "\"";
      previous = key;
    }
    // One key a line, between the braces: a repeated key shows as a line more than keys.
    const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    EXPECT_EQ(lines, object.size() + 2) << "lines of " << tableFile(code);
  }
}

TEST(LocalizedTables, EveryKeyTheCodeLooksUpIsInEveryTable) {
  const LookedUp lookedUp = keysTheApplicationLooksUp();
  EXPECT_GT(lookedUp.keys.size(), 500u) << "the scan lost its way in the sources";
  EXPECT_TRUE(lookedUp.unknownParts.empty())
      << "keys built from these parts: list their suffixes in builtKeyFamilies: " << joined(lookedUp.unknownParts);
  for (const std::string& fault : lookupFaults(languageTables(), lookedUp.keys)) ADD_FAILURE() << fault;
}

TEST(LocalizedTables, EveryTableHoldsEnglishKeysWithEnglishPlaceholders) {
  const auto tables = languageTables();
  ASSERT_EQ(tables.front().code, "en");
  for (const std::string& fault : englishFaults(tables)) ADD_FAILURE() << fault;
}

// In a table of a non-Latin script, a text with a Latin word and no letter of that script is an
// English text left untranslated (a tab title in English among Thai ones). Codes and trading
// terms kept in Latin letters, and the texts stored encoded, are the exceptions.
TEST(LocalizedTables, NonLatinTablesLeaveNoTextInEnglish) {
  struct Script {
    const char* code;
    std::vector<std::pair<char32_t, char32_t>> letters;
  };
  const std::pair<char32_t, char32_t> han{0x4E00, 0x9FFF};
  const Script scripts[] = {
      {"th", {{0x0E00, 0x0E7F}}},  {"ja", {{0x3040, 0x30FF}, han}}, {"ko", {{0xAC00, 0xD7AF}}},
      {"zh-Hans", {han}},         {"zh-Hant-TW", {han}},          {"hi", {{0x0900, 0x097F}}},
  };
  const std::set<std::string> keptInLatin = {"USDT", "CBU", "CPF", "Ask", "Bid"};
  const std::set<std::string> encodedKeys = {"Deposit_Binance_Buy", "Deposit_Binance_Desc"};
  auto codePoints = [](const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
      const auto lead = static_cast<unsigned char>(text[i]);
      const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
      for (size_t k = 1; k < length && i + k < text.size(); ++k) c = (c << 6) | (text[i + k] & 0x3F);
      out.push_back(c);
      i += length;
    }
    return out;
  };
  for (const Table& table : languageTables()) {
    const Script* script = nullptr;
    for (const Script& s : scripts)
      if (table.code == s.code) script = &s;
    if (!script) continue;
    for (const auto& [key, text] : table.texts) {
      if (keptInLatin.contains(text) || encodedKeys.contains(key)) continue;
      bool latinWord = false, ownLetter = false;
      int run = 0;
      for (const char32_t c : codePoints(text)) {
        const bool latin = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        run = latin ? run + 1 : 0;
        latinWord = latinWord || run >= 3;
        for (const auto& [from, to] : script->letters) ownLetter = ownLetter || (c >= from && c <= to);
      }
      EXPECT_FALSE(latinWord && !ownLetter) << "table " << table.code << ", key \"" << key << "\": " << text;
    }
  }
}

// A translation may put the arguments in its own order with numbered placeholders, but must use
// each one English has.
TEST(LocalizedTables, ATranslationMayReorderNumberedPlaceholders) {
  const Table english{"en", {{"Line", "%@ %@ at %@"}}};
  EXPECT_EQ(englishFaults({english, {"ja", {{"Line", "%2$@ を %3$@ で%1$@"}}}}), std::vector<std::string>{});
  EXPECT_EQ(englishFaults({english, {"de", {{"Line", "%1$@ %2$@ zu %3$@"}}}}), std::vector<std::string>{});
  EXPECT_EQ(englishFaults({english, {"ko", {{"Line", "%2$@ %2$@에 %1$@"}}}}),
            std::vector<std::string>{
                "table ko, key \"Line\": placeholders [%2$@, %2$@, %1$@] differ from English's [%@, %@, %@]"});
  EXPECT_EQ(englishFaults({english, {"th", {{"Line", "%@ %@"}}}}),
            std::vector<std::string>{"table th, key \"Line\": placeholders [%@, %@] differ from English's [%@, %@, %@]"});
}

TEST(LocalizedTables, AKeyRemovedFromOneTableIsNamedWithThatTable) {
  const std::vector<Table> tables = {
      {"en", {{"Btn_Save", "Save"}, {"Ranking_Now", "Your rank now: %@"}, {"Tip", "Read {{this}}"}}},
      {"ja", {{"Btn_Save", "保存"}, {"Ranking_Now", "現在の順位：%@"}, {"Tip", "{{こちら}}をお読みください"}}},
      {"ko", {{"Ranking_Now", "현재 순위: %@"}, {"Tip", "{{이것}}을 읽어 주세요"}}},
  };
  const std::set<std::string> keys = {"Btn_Save", "Ranking_Now"};
  EXPECT_EQ(lookupFaults(tables, keys),
            std::vector<std::string>{"table ko lacks 1 key(s) the code looks up: \"Btn_Save\""});
  EXPECT_EQ(englishFaults(tables), std::vector<std::string>{"table ko lacks 1 English key(s): \"Btn_Save\""});
  EXPECT_EQ(lookupFaults({tables[0], tables[1]}, keys), std::vector<std::string>{});
  EXPECT_EQ(englishFaults({tables[0], {"de", {{"Btn_Save", "Speichern"}, {"Ranking_Now", "Rang"}, {"Tip", "{{x}}"},
                                              {"Extra", "x"}}}}),
            (std::vector<std::string>{
                "table de, key \"Ranking_Now\": placeholders [] differ from English's [%@]",
                "table de has key(s) English lacks: \"Extra\""}));
}

TEST(LocalizedTables, PlaceholdersAreReadInTextOrder) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"%@ invited %@ and %@ others", {"%@", "%@", "%@"}},
      {"%d lots, %ld trades, %1$@ then %2$@", {"%d", "%ld", "%1$@", "%2$@"}},
      {"below 100%. Deposit", {}},
      {"100%% sure", {"%%"}},
      {"is {{rewarded}} and {0}", {"{{", "}}", "{0}"}},
      {"{name} stays text", {}},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(placeholdersOf(text), want) << text;
}

// The shipped tables' count texts read singular for one and plural above, in languages that make
// the difference (a table text without its forms reads "1 Trades").
TEST(LocalizedTables, CountTextsTakeTheFormOfTheirCount) {
  struct Case { const char* code; const char* key; int64_t count; const char* expected; };
  const Case cases[] = {
      {"en", "Statistics_Count", 1, "1 trade"},          {"en", "Statistics_Count", 2, "2 trades"},
      {"de", "Statistics_Count", 1, "1 Trade"},          {"de", "Statistics_Count", 1204, "1,204 Trades"},
      {"es", "Statistics_Count", 1, "1 operación"},      {"pt-PT", "Statistics_Count", 3, "3 negociações"},
      {"de", "Chat_Group_Members_Count", 1, "1 Mitglied"}, {"de", "Days_Count", 2, "2 Tage"},
      // How long ago, around the count as each language puts it.
      {"en", "Transcation_Message_Minute", 1, "1 minute ago"}, {"en", "Transcation_Message_Minute", 5, "5 minutes ago"},
      {"en", "Transcation_Message_Day", 1, "1 day ago"},       {"de", "Transcation_Message_Hour", 1, "vor 1 Stunde"},
      {"de", "Transcation_Message_Day", 3, "vor 3 Tagen"},     {"es", "Transcation_Message_Minute", 5, "hace 5 minutos"},
      {"it", "Transcation_Message_Hour", 1, "1 ora fa"},       {"pt-PT", "Transcation_Message_Day", 2, "há 2 dias"},
      {"ja", "Transcation_Message_Minute", 5, "5分前"},        {"hi", "Transcation_Message_Hour", 2, "2 घंटे पहले"},
      {"th", "Transcation_Message_Day", 3, "3 วันที่แล้ว"},       {"zh-Hant-TW", "Transcation_Message_Hour", 2, "2小時前"},
  };
  const auto tables = languageTables();
  for (const Case& c : cases) {
    const auto table = std::find_if(tables.begin(), tables.end(), [&](const Table& t) { return t.code == c.code; });
    ASSERT_NE(table, tables.end()) << c.code;
    const auto text = table->texts.find(c.key);
    ASSERT_NE(text, table->texts.end()) << c.code << " " << c.key;
    EXPECT_EQ(ov_pluralText(text->second, c.count, c.code), c.expected) << c.code << " " << c.key << " " << c.count;
  }
}

// "5 minutes ago" and its kin in every table: the count written in, no plural braces left over,
// the three units told apart (the words around the count are pinned with the count texts above).
TEST(LocalizedTables, RelativeTimesNameTheirCountAndUnitInEveryTable) {
  const char* const kUnits[] = {"Transcation_Message_Minute", "Transcation_Message_Hour", "Transcation_Message_Day"};
  const auto tables = languageTables();
  ASSERT_EQ(tables.size(), 13u);
  for (const Table& table : tables) {
    SCOPED_TRACE(table.code);
    for (const int64_t count : {1, 5, 21}) {
      std::set<std::string> written;
      for (const char* key : kUnits) {
        const auto text = table.texts.find(key);
        ASSERT_NE(text, table.texts.end()) << key;
        const std::string shown = ov_pluralText(text->second, count, table.code);
        EXPECT_NE(shown.find(std::to_string(count)), std::string::npos) << key << ": " << shown;
        EXPECT_EQ(shown.find_first_of("{}%|"), std::string::npos) << key << ": " << shown;
        written.insert(shown);
      }
      EXPECT_EQ(written.size(), std::size(kUnits)) << "minutes, hours and days read alike for " << count;
    }
  }
}

TEST(SourceKeyScan, FindsTheKeysASourceLooksUp) {
  struct Case {
    const char* source;
    std::set<std::string> keys;
    std::set<std::string> parts;
  };
  const Case cases[] = {
      {R"(label->setText(OVLocalizedString("Tab_Home"));)", {"Tab_Home"}, {}},
      {R"(x = OVLocalizedString (buy ? "Deal_Buy" : "Deal_Sell") + " ";)", {"Deal_Buy", "Deal_Sell"}, {}},
      {R"(OVLocalizedString(p.direction == "BUY" ? "Deal_Buy" : "Login");)", {"Deal_Buy", "Login"}, {}},
      {R"(OVLocalizedString("Trade_Unlogin_Tips_" + suffix);)", {}, {"Trade_Unlogin_Tips_"}},
      {R"(static const char* kTitles[] = {"Position_Swap", "STOP_OUT", "icon_name", "Login"};)", {"Position_Swap"}, {}},
      {"// OVLocalizedString(\"Old_Key\")\n/* \"Gone_Key\" */ OVLocalizedString(\"or\");", {"or"}, {}},
      {"auto p = R\"(OVLocalizedString(\"Raw_Inside\") \")\"; int n = 1'000; char c = '\"'; OVLocalizedString(\"Days\");",
       {"Days"}, {}},
      {R"(OVLocalizedStringFor("or"); MyOVLocalizedString("or");)", {}, {}},
  };
  for (const Case& c : cases) {
    const auto found = testsupport::scanSourceKeys(c.source);
    EXPECT_EQ(found.keys, c.keys) << c.source;
    EXPECT_EQ(found.parts, c.parts) << c.source;
  }
}

}  // namespace
