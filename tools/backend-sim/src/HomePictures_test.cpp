#include "FileEndpoints.h"
#include "HomePictures.h"
#include "LiveShows.h"
#include "NewsPictures.h"
#include "NewsStories.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

struct Decoded {
  int width = 0, height = 0;
  std::set<std::uint32_t> colours;  // a sample of the picture's colours
};

struct Reader {
  const std::string* bytes;
  std::size_t at = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* r = static_cast<Reader*>(closure);
  if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
  std::copy_n(r->bytes->data() + r->at, length, data);
  r->at += length;
  return CAIRO_STATUS_SUCCESS;
}

Decoded decode(const std::string& png) {
  Reader reader{&png};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readBytes, &reader);
  Decoded d;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    d.width = cairo_image_surface_get_width(s);
    d.height = cairo_image_surface_get_height(s);
    const auto* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < d.height; y += 7)
      for (int x = 0; x < d.width; x += 7)
        d.colours.insert(*reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xF0F0F0F0u);
  }
  cairo_surface_destroy(s);
  return d;
}

}  // namespace

TEST(HomePictures, EveryNamedKindIsADrawingOfItsShape) {
  const struct {
    const char* path;
    int width, height;
    std::size_t colours;  // at least: a picture has many, an icon a glyph on its ground
  } cases[] = {
      {"/files/home/BANNER-0.png", 670, 200, 12},       {"/files/home/PROMO-3.png", 600, 300, 12},
      {"/files/home/LAUNCH-0.png", 600, 1300, 12},
      {"/files/home/AVATAR-2.png", 192, 192, 12},       {"/files/home/PERSON-AIKO_TANAKA.png", 192, 192, 12},
      {"/files/home/NEWS-OIL-4.png", 600, 300, 12},     {"/files/home/COVER-7.png", 640, 360, 12},
      {"/files/chat/PICTURE-1.png", 600, 300, 12},      {"/files/chat/PORTRAIT-1.png", 300, 600, 12},
      {"/files/home/ICON-NOTICE.png", 96, 96, 3},       {"/files/home/ICON-SYSTEM.png", 96, 96, 3},
      {"/files/home/ICON-QUOTATION.png", 96, 96, 3},    {"/files/home/ICON-BONUS.png", 96, 96, 3},
      {"/files/home/ICON-ACCOUNT.png", 96, 96, 3},      {"/files/home/ICON-TRADE.png", 96, 96, 3},
      {"/files/home/ICON-WHATSAPP.png", 96, 96, 3},     {"/files/home/PAY-CARD.png", 96, 96, 3},
      {"/files/home/VOUCHER-6001-143000.png", 600, 300, 4},
  };
  for (const auto& c : cases) {
    const auto served = sim::serveFile("GET", c.path);
    ASSERT_TRUE(served) << c.path;
    EXPECT_EQ(served->contentType, "image/png");
    const Decoded d = decode(served->body);
    EXPECT_EQ(d.width, c.width) << c.path;
    EXPECT_EQ(d.height, c.height) << c.path;
    // A drawing, not a flat fill.
    EXPECT_GE(d.colours.size(), c.colours) << c.path;
    EXPECT_EQ(sim::serveFile("GET", c.path)->body, served->body) << c.path << " is the same every time";
  }
  for (const char* unknown : {"/files/home/NEWS-WEATHER-1.png", "/files/home/COVER-GOLD.png", "/files/home/NEWS-",
                              "/files/home/NEWS-GOLD-.png", "/files/home/COVER-6.png", "/files/home/COVER-36.png",
                              "/files/home/COVER-7x.png", "/files/home/COVER-.png",
                              "/files/home/ICON-4.png", "/files/home/FACE-1.png", "/files/home/PERSON-.png",
                              "/files/home/VOUCHER-6001.png"}) {
    EXPECT_FALSE(sim::serveFile("GET", unknown)) << unknown;
  }
}

// A banner drawn in a language shows that language's words: another picture than the English one,
// the same picture again for the same address, and English for a language the world does not speak.
// The launch page fills the screen with the advertisement, the overflow clipped: on every phone's
// shape that may cost the picture its blank top and bottom, never its sides, where its text starts.
TEST(HomePictures, TheLaunchAdvertisementFilledOnAPhoneKeepsItsWholeWidth) {
  const auto served = sim::serveFile("GET", "/files/home/LAUNCH-0.png");
  ASSERT_TRUE(served);
  const Decoded d = decode(served->body);
  ASSERT_GT(d.width, 0);
  const struct { double width, height; } phones[] = {{320, 568}, {375, 667}, {375, 812}, {390, 844}, {430, 932}};
  for (const auto& phone : phones) {
    const double scale = std::max(phone.width / d.width, phone.height / d.height);
    EXPECT_LE(d.width * scale - phone.width, 0.5) << phone.width << "x" << phone.height << " cuts the sides";
  }
}

TEST(HomePictures, ABannerIsDrawnInTheLanguageItsNameCarries) {
  const auto banner = [](const std::string& name) {
    const auto file = sim::serveFile("GET", "/files/home/" + name + ".png");
    return file ? file->body : std::string();
  };
  const std::string english = banner("BANNER-0");
  ASSERT_FALSE(english.empty());
  for (const char* language : {"de", "ja", "th", "hi", "zh-Hant-TW"}) {
    SCOPED_TRACE(language);
    const std::string drawn = banner(std::string("BANNER-0-") + language);
    EXPECT_EQ(decode(drawn).width, 670);
    EXPECT_NE(drawn, english);
    EXPECT_EQ(banner(std::string("BANNER-0-") + language), drawn);
  }
  EXPECT_EQ(banner("BANNER-0-fr"), english);
  EXPECT_TRUE(banner("BANNER-0-../x").empty());
}

TEST(HomePictures, APersonsPhotoFollowsTheNameAlone) {
  EXPECT_EQ(sim::personPhotoName("Aiko Tanaka"), "PERSON-AIKO_TANAKA.png");
  EXPECT_EQ(sim::personPhotoName("  aiko   tanaka "), "PERSON-AIKO_TANAKA.png");
  EXPECT_EQ(sim::personPhotoName("trader12"), "PERSON-TRADER12.png");
  EXPECT_EQ(sim::personPhotoName("Zoë"), "PERSON-ZO.png") << "only letters and digits of ASCII";
  EXPECT_EQ(sim::personPhotoName(""), "PERSON-NOBODY.png");
  const auto aiko = sim::serveFile("GET", "/files/home/" + sim::personPhotoName("Aiko Tanaka"));
  const auto ben = sim::serveFile("GET", "/files/home/" + sim::personPhotoName("Ben Ortiz"));
  ASSERT_TRUE(aiko && ben);
  EXPECT_NE(aiko->body, ben->body) << "two people, two faces";
}

TEST(HomePictures, ANewsPictureShowsItsStorysSubject) {
  const struct {
    const char* headline;
    const char* name;
  } cases[] = {
      {"Oil slips on higher stockpiles", "NEWS-OIL-4.png"},
      {"Gold steadies near its record while the dollar drifts lower", "NEWS-GOLD-4.png"},
      {"Tech shares lead the rebound", "NEWS-TECH-4.png"},
      {"Central banks hold rates", "NEWS-RATES-4.png"},
      {"Yen weakens as the central bank keeps its easy policy", "NEWS-JPY-4.png"},
      // The named currency, not the dollar nor the oil beside it.
      {"Canadian dollar slips with oil", "NEWS-CAD-4.png"},
      {"Bitcoin slips as the dollar firms", "NEWS-BTC-4.png"},
      {"Silver follows gold higher in thin holiday trading", "NEWS-SILVER-4.png"},
      {"Dollar index steadies after a volatile session", "NEWS-USD-4.png"},
      {"Forex volumes thin ahead of the holiday", "NEWS-FX-4.png"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sim::newsPictureName(c.headline, 4), c.name);
    EXPECT_TRUE(sim::serveFile("GET", std::string("/files/home/") + c.name)) << c.name;
  }
}

namespace {

// How far two pictures of one size lie apart: the mean difference of their sampled colour
// channels, 0 to 255.
double apart(const std::string& a, const std::string& b) {
  const auto channels = [](const std::string& png) {
    std::vector<int> out;
    Reader reader{&png};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readBytes, &reader);
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
      const auto* data = cairo_image_surface_get_data(s);
      const int stride = cairo_image_surface_get_stride(s);
      for (int y = 0; y < cairo_image_surface_get_height(s); y += 3)
        for (int x = 0; x < cairo_image_surface_get_width(s) * 4; x += 12) out.push_back(data[y * stride + x]);
    }
    cairo_surface_destroy(s);
    return out;
  };
  const auto x = channels(a), y = channels(b);
  if (x.size() != y.size() || x.empty()) return 0;
  double sum = 0;
  for (std::size_t i = 0; i < x.size(); ++i) sum += std::abs(x[i] - y[i]);
  return sum / double(x.size());
}

}  // namespace

// No two stories share a picture, nor two broadcasts a cover: each differs from every other by
// more than a shade, even two stories of one subject.
TEST(HomePictures, EveryStoryAndEveryBroadcastHasAPictureOfItsOwn) {
  const struct {
    const char* kind;
    std::vector<std::string> names;
  } sets[] = {
      {"news",
       [] {
         std::vector<std::string> names;
         for (std::int64_t id = 1; id <= sim::kNewsArticles; ++id)
           names.push_back(sim::newsPictureName(sim::newsHeadline(id), id));
         return names;
       }()},
      {"covers",
       [] {
         std::vector<std::string> names;
         for (const auto& show : sim::liveShows()) names.push_back("COVER-" + std::to_string(show.id) + ".png");
         return names;
       }()},
  };
  for (const auto& set : sets) {
    SCOPED_TRACE(set.kind);
    std::vector<std::string> pictures;
    for (const auto& name : set.names) {
      pictures.push_back(sim::homePicturePng(name.substr(0, name.size() - 4)));
      ASSERT_FALSE(pictures.back().empty()) << name;
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
      for (std::size_t j = i + 1; j < pictures.size(); ++j)
        EXPECT_GT(apart(pictures[i], pictures[j]), 6.0) << set.names[i] << " and " << set.names[j];
  }
}
