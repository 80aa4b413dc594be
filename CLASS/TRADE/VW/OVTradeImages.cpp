#include "TRADE/VW/OVTradeImages.h"

#include "CATEGORY/UIImage+TintColor.h"

#include <map>
#include <tuple>

const ui::ImagePtr& tradeImage(const std::string& name) {
  static std::map<std::string, ui::ImagePtr> images;
  auto found = images.find(name);
  if (found == images.end()) found = images.emplace(name, ui::Image::named(name)).first;
  return found->second;
}

const ui::ImagePtr& tradeTintedImage(const std::string& name, const ui::Color& color) {
  using Key = std::tuple<std::string, double, double, double, double>;
  static std::map<Key, ui::ImagePtr> images;
  const Key key{name, color.red, color.green, color.blue, color.alpha};
  auto found = images.find(key);
  if (found == images.end()) found = images.emplace(key, mx_imageTintedWithColor(tradeImage(name), color)).first;
  return found->second;
}

ui::AttributedString tradeInlineImage(const ui::ImagePtr& image, const ui::Rect& bounds) {
  ui::TextAttachment a;
  a.image = image;
  a.bounds = bounds;
  return ui::AttributedString::withAttachment(a);
}

ui::AttributedString tradePriceArrow() { return tradeInlineImage(tradeImage("icon_trade_arrow_right"), {{0, -2}, {15, 15}}); }
