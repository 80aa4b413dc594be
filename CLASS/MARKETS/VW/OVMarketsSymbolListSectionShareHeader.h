#pragma once
// The column header of the shares list: the plain header with a row above the titles holding
// three sort chips ("Chg%" cycling descending, ascending, none; "Volume"; "Amount") and, at the
// right, the chosen industry with a filter icon that opens the industry sheet. It keeps the sort
// state and the industry and reports each choice through filterBlock and industryBlock; the owner
// reloads its list with them. Owned by its list screen; main thread only.

#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "MARKETS/ML/OVMarketsIndustryModel.h"
#include "MARKETS/VW/OVMarketsSymbolListSectionHeader.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/Button.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVMarketsSymbolListSectionShareHeader : public OVMarketsSymbolListSectionHeader {
 public:
  using OVMarketsSymbolListSectionHeader::OVMarketsSymbolListSectionHeader;
  static std::string viewID() { return "OVMarketsSymbolListSectionShareHeader"; }
  static double viewHeight() { return 98; }
  double classViewHeight() const override { return viewHeight(); }

  void p_setupViews() override;
  // The plain header's titles, then the colour set of the grid style or of the others.
  void reloadWhenSettingChanged() override;
  void setIsGirdStyle(bool grid);
  void setIndustryBlock(std::function<void(const std::string&)> block) { industryBlock = std::move(block); }
  void setFilterBlock(std::function<void(const std::string&)> block) { filterBlock = std::move(block); }

  // Industries ---
  // Fetches the list ("all" first); the completion runs whatever the answer.
  void p_requestIndustries(std::function<void()> completion);
  // Opens the sheet, fetching first when no list is held.
  void p_filter();
  void p_showFilterSheet();

  // Sorting ---
  void p_tapChg();
  void p_tapVolume();
  void p_tapAmount();

  const std::vector<ui::ImagePtr>& sortImages();

  bool isGirdStyle = false;
  std::function<void(const std::string&)> industryBlock;
  std::function<void(const std::string&)> filterBlock;
  std::shared_ptr<ui::Button> chgButton;
  std::shared_ptr<ui::Button> volumeButton;
  std::shared_ptr<ui::Button> amountButton;
  std::shared_ptr<OVEdgeLabel> allButton;
  std::shared_ptr<ui::Button> filterButton;
  ui::ViewPtr line;
  std::optional<std::vector<OVMarketsIndustryModel>> industryDatas;
  std::string currentIndusty;
  std::vector<std::string> sortKeys{"", "RISE_FALL_DESC", "RISE_FALL_ASC"};
  int64_t sort = 0;

 private:
  void report(const std::string& code);
  void chooseIndustry(const OVMarketsIndustryModel& industry);

  std::vector<ui::ImagePtr> sortImages_;
};
