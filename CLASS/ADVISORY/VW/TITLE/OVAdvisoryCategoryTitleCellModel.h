#pragma once
// What one folder tab draws: the title part of the paging bar plus its image (resource name,
// URL or descriptor, each with a selected variant), its placement and zoom, and the number badge.
// The badge text's width is kept with the text, height and font. Main thread only.

#include "UIKit/Drawing/Color.h"
#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/PagingTitleBar.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class OVAdvisoryCategoryTitleCell;

using OVAdvisoryCategoryTitleBlock = std::function<void(OVAdvisoryCategoryTitleCell&)>;
using OVAdvisoryCategoryLoadImageBlock = std::function<void(ui::ImageView&, const std::string&)>;
using OVAdvisoryCategoryNumberFormatter = std::function<std::string(int64_t)>;

// Image placements of a tab.
enum OVAdvisoryCategoryImageType : uint64_t {
  OVAdvisoryCategoryImageTop = 0,
  OVAdvisoryCategoryImageLeft = 1,
  OVAdvisoryCategoryImageBottom = 2,
  OVAdvisoryCategoryImageRight = 3,
  OVAdvisoryCategoryImageOnly = 4,
  OVAdvisoryCategoryTitleOnly = 5,
};

struct OVAdvisoryCategoryTitleCellModel : ui::PagingTitleCellModel {
  OVAdvisoryCategoryTitleBlock block;
  ui::Size imageSize{20, 20};
  uint64_t imageType = OVAdvisoryCategoryImageLeft;
  std::optional<std::string> imageInfo;
  std::optional<std::string> selectedImageInfo;
  OVAdvisoryCategoryLoadImageBlock loadImageBlock;
  OVAdvisoryCategoryLoadImageBlock loadImageCallback;  // with a URL
  double titleImageSpacing = 5;
  bool imageZoomEnabled = false;
  bool isImageZoomEnabled() const { return imageZoomEnabled; }
  double imageZoomScale = 1;
  std::optional<std::string> imageName;
  std::optional<std::string> imageURL;
  std::optional<std::string> selectedImageName;
  std::optional<std::string> selectedImageURL;
  int64_t count = 0;
  OVAdvisoryCategoryNumberFormatter numberStringFormatterBlock;
  ui::Color numberBackgroundColor = ui::Color::clear();
  ui::Color numberTitleColor = ui::Color::whiteColor();
  double numberLabelWidthIncrement = 10;
  ui::Point numberLabelOffset{0, 0};  // carried along; the cell does not apply it
  bool shouldMakeRoundWhenSingleNumber = false;

  const std::string& numberString() const { return numberString_; }
  void setNumberString(std::string text);
  double numberLabelHeight() const { return numberLabelHeight_; }
  void setNumberLabelHeight(double height);
  const std::optional<ui::Font>& numberLabelFont() const { return numberLabelFont_; }
  void setNumberLabelFont(std::optional<ui::Font> font);
  // The badge text on one line in the badge font, at most the badge height tall.
  double numberStringWidth() const { return numberStringWidth_; }

 private:
  void measure();
  std::string numberString_;
  double numberLabelHeight_ = 14;
  std::optional<ui::Font> numberLabelFont_;
  double numberStringWidth_ = 0;
};
