#include "ADVISORY/VW/TITLE/OVAdvisoryCategoryTitleView.h"

#include "ADVISORY/VW/TITLE/OVAdvisoryCategoryTitleCell.h"
#include "CATEGORY/NSString+TextSize.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/ColorContrast.h"

#include <algorithm>

namespace {

template <class T>
std::optional<T> entry(const std::vector<T>& list, int64_t index) {
  if (index < 0 || size_t(index) >= list.size()) return std::nullopt;
  return list[size_t(index)];
}

}  // namespace

OVAdvisoryCategoryTitleView::OVAdvisoryCategoryTitleView(const ui::Rect& frame) : ui::PagingTitleBar(frame) {
  cellSpacing = 25;
  cellWidth = kCellWidthAutomatic;
}

OVAdvisoryCategoryTitleView::~OVAdvisoryCategoryTitleView() {
  loadImageCallback = nullptr;
  numberStringFormatterBlock = nullptr;
}

std::shared_ptr<OVAdvisoryCategoryTitleView> OVAdvisoryCategoryTitleView::create(const ui::Rect& frame) {
  return ui::PagingTitleBar::create<OVAdvisoryCategoryTitleView>(frame);
}

std::shared_ptr<ui::PagingTitleCell> OVAdvisoryCategoryTitleView::preferredCell() const {
  return std::make_shared<OVAdvisoryCategoryTitleCell>();
}

std::shared_ptr<ui::PagingTitleCellModel> OVAdvisoryCategoryTitleView::preferredCellModel() const {
  return std::make_shared<OVAdvisoryCategoryTitleCellModel>();
}

uint64_t OVAdvisoryCategoryTitleView::imageTypeAt(int64_t index) const {
  return entry(imageTypes, index).value_or(OVAdvisoryCategoryImageLeft);
}

int64_t OVAdvisoryCategoryTitleView::countAt(int64_t index) const { return entry(counts, index).value_or(0); }

std::string OVAdvisoryCategoryTitleView::numberText(int64_t count) const {
  return numberStringFormatterBlock ? numberStringFormatterBlock(count) : std::to_string(count);
}

void OVAdvisoryCategoryTitleView::refreshCellModel(ui::PagingTitleCellModel& base, int64_t index) {
  auto& model = static_cast<OVAdvisoryCategoryTitleCellModel&>(base);
  model.block = block;
  model.loadImageCallback = loadImageCallback;
  model.loadImageBlock = loadImageBlock;
  model.imageSize = imageSize;
  model.titleImageSpacing = titleImageSpacing;
  model.imageType = imageTypeAt(index);
  if (!imageInfoArray.empty()) model.imageInfo = entry(imageInfoArray, index);
  else if (!imageNames.empty()) model.imageName = entry(imageNames, index);
  else if (!imageURLs.empty()) model.imageURL = entry(imageURLs, index);
  if (!selectedImageInfoArray.empty()) model.selectedImageInfo = entry(selectedImageInfoArray, index);
  else if (!selectedImageNames.empty()) model.selectedImageName = entry(selectedImageNames, index);
  else if (!selectedImageURLs.empty()) model.selectedImageURL = entry(selectedImageURLs, index);
  model.imageZoomEnabled = imageZoomEnabled;
  model.imageZoomScale = index == selectedIndex() ? imageZoomScale : 1;
  model.count = countAt(index);
  model.numberStringFormatterBlock = numberStringFormatterBlock;
  model.setNumberString(numberText(model.count));
  model.numberBackgroundColor = numberBackgroundColor;
  model.numberTitleColor = numberTitleColor;
  model.setNumberLabelHeight(numberLabelHeight);
  model.numberLabelOffset = numberLabelOffset;
  model.numberLabelWidthIncrement = numberLabelWidthIncrement;
  model.setNumberLabelFont(numberLabelFont);
  model.shouldMakeRoundWhenSingleNumber = shouldMakeRoundWhenSingleNumber;
}

void OVAdvisoryCategoryTitleView::refreshSelectedCellModel(ui::PagingTitleCellModel& left,
                                                           ui::PagingTitleCellModel& selected) {
  static_cast<OVAdvisoryCategoryTitleCellModel&>(left).imageZoomScale = 1;
  static_cast<OVAdvisoryCategoryTitleCellModel&>(selected).imageZoomScale = imageZoomScale;
}

void OVAdvisoryCategoryTitleView::refreshLeftToRightCellModel(ui::PagingTitleCellModel& left,
                                                              ui::PagingTitleCellModel& right, double ratio) {
  if (!imageZoomEnabled) return;
  const double s = imageZoomScale;
  static_cast<OVAdvisoryCategoryTitleCellModel&>(left).imageZoomScale = s + (1 - s) * ratio;
  static_cast<OVAdvisoryCategoryTitleCellModel&>(right).imageZoomScale = 1 + (s - 1) * ratio;
}

double OVAdvisoryCategoryTitleView::preferredCellWidth(int64_t index) const {
  const double title = titleWidth(index);
  const double image = imageSize.width;
  double width = 0;
  switch (imageTypeAt(index)) {
    case OVAdvisoryCategoryImageTop:
    case OVAdvisoryCategoryImageBottom: width = std::max(image, title); break;
    case OVAdvisoryCategoryImageLeft:
    case OVAdvisoryCategoryImageRight: width = title + titleImageSpacing + image; break;
    case OVAdvisoryCategoryImageOnly: width = image; break;
    case OVAdvisoryCategoryTitleOnly: width = title; break;
    default: break;
  }
  const int64_t count = countAt(index);
  if (count >= 1)
    width += mx_sizeWithFont(numberText(count), numberLabelFont, {1e6, 1e6}).width + numberLabelWidthIncrement;
  return width;
}

std::string OVAdvisoryCategoryTitleView::folderBadgeText(int64_t count) {
  return count > 99 ? "99+" : std::to_string(count);
}

void OVAdvisoryCategoryTitleView::applyFolderStyle() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  imageInfoArray.clear();
  selectedImageInfoArray.clear();
  loadImageBlock = [](ui::ImageView& view, const std::string& name) { view.setImage(ui::Image::named(name)); };
  imageSize = {5, 5};
  titleImageSpacing = 0;
  numberStringFormatterBlock = &OVAdvisoryCategoryTitleView::folderBadgeText;
  numberBackgroundColor = ui::Color::hexOr("EBEBEC", ui::Color::whiteColor());
  numberLabelHeight = 16;
  numberLabelWidthIncrement = 12;
  // The count's grey, toned to read on its pale pill.
  numberTitleColor = ui::darkenedToContrast(theme.subTitleColor_new_lighter, numberBackgroundColor, ui::kTextContrast);
  numberLabelFont = ui::Font::systemFont(13, ui::FontWeight::Semibold);
}

std::shared_ptr<OVAdvisoryCategoryTitleView> OVAdvisoryCategoryTitleView::folderTabs(
    const ui::Rect& frame, const std::vector<std::shared_ptr<OVIMCategoryInfoModel>>& folders,
    const ui::Font& selectedFont) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto bar = create(frame);
  bar->setBackgroundColor(theme.backgroundColor_new);
  bar->titleLabelZoomEnabled = false;
  bar->applyFolderStyle();
  bar->setFolders(folders);
  bar->titleColor = ui::darkenedToContrast(ui::Color::hexOr("767B84", ui::Color::black()), bar->backgroundColor(), ui::kTextContrast);
  bar->titleSelectedColor = theme.mainTextColor;
  bar->titleFont = ui::Font::systemFont(16, ui::FontWeight::Medium);
  bar->titleSelectedFont = selectedFont;
  bar->indicator = ui::PagingTitleBar::Indicator{theme.mainColor, 22, 3};
  bar->collectionBackgroundColor = theme.backgroundColor;
  return bar;
}

void OVAdvisoryCategoryTitleView::setFolders(const std::vector<std::shared_ptr<OVIMCategoryInfoModel>>& folders) {
  titles.clear();
  counts.clear();
  imageTypes.clear();
  imageInfoArray.clear();
  selectedImageInfoArray.clear();
  for (const auto& folder : folders) {
    titles.push_back(folder ? folder->name : std::string());
    counts.push_back(folder ? folder->unReadChatCount : 0);
    imageTypes.push_back(OVAdvisoryCategoryImageRight);
    imageInfoArray.emplace_back("icon_chat_badge_gray");
    selectedImageInfoArray.emplace_back("icon_chat_badge_blue");
  }
}
