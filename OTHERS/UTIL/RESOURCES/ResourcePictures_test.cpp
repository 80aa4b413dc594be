// The pictures the code names against the resource folder: every name a screen asks for by a
// literal is a picture there, so no view draws an empty box where its icon should be.

#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path kSourceRoot = testsupport::sourceDir();

// Names passed as literals to the image lookup and to the screens' own helpers around it.
std::set<std::string> namedPictures(const std::string& source) {
  static const std::regex call(
      R"re(\b(?:Image::named|tradeImage|tradeTintedImage|originalImage|imageButton)\(\s*"([A-Za-z0-9_]+)"\s*[,)])re");
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), call); it != std::sregex_iterator(); ++it)
    names.insert((*it)[1]);
  return names;
}

bool isPicture(const std::string& name) {
  for (const char* suffix : {"@3x.png", "@2x.png", ".png", ".gif", ".jpg"})
    if (fs::exists(kSourceRoot / "RESOURCES" / (name + suffix))) return true;
  return false;
}

}  // namespace

TEST(ResourcePictures, TheScanFindsLiteralNamesOnly) {
  EXPECT_EQ(namedPictures(R"(a(ui::Image::named("icon_back")); b(ui::Image::named(name)); tradeImage( "x_1"); c(Image::named("item_" + n));)"),
            (std::set<std::string>{"icon_back", "x_1"}));
}

TEST(ResourcePictures, EveryPictureTheCodeNamesIsInTheResources) {
  std::set<std::string> missing;
  size_t seen = 0;
  for (const char* folder : {"CLASS", "OTHERS"}) {
    for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot / folder)) {
      const std::string file = entry.path().filename().string();
      if (!entry.is_regular_file() || entry.path().extension() != ".cpp" || file.ends_with("_test.cpp")) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      for (const std::string& name : namedPictures(text.str())) {
        ++seen;
        if (!isPicture(name)) missing.insert(name + " (" + fs::relative(entry.path(), kSourceRoot).string() + ")");
      }
    }
  }
  EXPECT_GT(seen, 100u) << "the scan lost its way in the sources";
  for (const std::string& m : missing) ADD_FAILURE() << "no picture for " << m;
}
