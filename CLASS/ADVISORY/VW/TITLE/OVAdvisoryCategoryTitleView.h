#pragma once
// The folder tab bar: the paging title bar with an image beside each title (six placements,
// resource names, URLs or descriptors, enlarged while selected) and a number badge per tab.
// Every list is read by tab index; a list shorter than the titles reads as placement 1, count 0
// and no image for the tabs it lacks. Main thread only.

#include "ADVISORY/VW/TITLE/OVAdvisoryCategoryTitleCellModel.h"
#include "UIKit/Views/PagingTitleBar.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVIMCategoryInfoModel;

class OVAdvisoryCategoryTitleView : public ui::PagingTitleBar {
 public:
  static std::shared_ptr<OVAdvisoryCategoryTitleView> create(const ui::Rect& frame = {});
  explicit OVAdvisoryCategoryTitleView(const ui::Rect& frame = {});
  ~OVAdvisoryCategoryTitleView() override;

  OVAdvisoryCategoryTitleBlock block;
  std::vector<std::string> imageInfoArray;
  std::vector<std::string> selectedImageInfoArray;
  OVAdvisoryCategoryLoadImageBlock loadImageBlock;
  ui::Size imageSize{20, 20};
  double titleImageSpacing = 5;
  bool imageZoomEnabled = false;
  bool isImageZoomEnabled() const { return imageZoomEnabled; }
  double imageZoomScale = 1.2;
  std::vector<std::string> imageNames;
  std::vector<std::string> selectedImageNames;
  std::vector<std::string> imageURLs;
  std::vector<std::string> selectedImageURLs;
  std::vector<uint64_t> imageTypes;
  OVAdvisoryCategoryLoadImageBlock loadImageCallback;
  std::vector<int64_t> counts;
  OVAdvisoryCategoryNumberFormatter numberStringFormatterBlock;
  ui::Font numberLabelFont = ui::Font::systemFont(11);
  ui::Color numberBackgroundColor = ui::Color::rgb255(241, 147, 95);
  ui::Color numberTitleColor = ui::Color::whiteColor();
  double numberLabelWidthIncrement = 10;
  double numberLabelHeight = 14;
  ui::Point numberLabelOffset{0, 0};
  bool shouldMakeRoundWhenSingleNumber = false;

  // The look the message centre and the multi-select editor give their folder tabs.
  void applyFolderStyle();
  // A bar of folder tabs in that look: grey titles, the chosen one in the main colour (in
  // `selectedFont`) over a 22 by 3 indicator, on the theme's page colour.
  static std::shared_ptr<OVAdvisoryCategoryTitleView> folderTabs(
      const ui::Rect& frame, const std::vector<std::shared_ptr<OVIMCategoryInfoModel>>& folders,
      const ui::Font& selectedFont);
  // Titles and counts of the folders, in their order.
  void setFolders(const std::vector<std::shared_ptr<OVIMCategoryInfoModel>>& folders);
  // The folder tabs' badge text: "99+" above 99.
  static std::string folderBadgeText(int64_t count);

 protected:
  std::shared_ptr<ui::PagingTitleCell> preferredCell() const override;
  std::shared_ptr<ui::PagingTitleCellModel> preferredCellModel() const override;
  void refreshCellModel(ui::PagingTitleCellModel& model, int64_t index) override;
  void refreshSelectedCellModel(ui::PagingTitleCellModel& left, ui::PagingTitleCellModel& selected) override;
  void refreshLeftToRightCellModel(ui::PagingTitleCellModel& left, ui::PagingTitleCellModel& right,
                                   double ratio) override;
  double preferredCellWidth(int64_t index) const override;

 private:
  uint64_t imageTypeAt(int64_t index) const;
  int64_t countAt(int64_t index) const;
  std::string numberText(int64_t count) const;
};
