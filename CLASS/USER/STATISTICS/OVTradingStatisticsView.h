#pragma once
// The trading statistics page, the table header of its screen: the welcome area (days since
// registration, registration and first-profit dates), the statistics card of five figures, the
// daily profit-ranking block and the master-progress block with its week/month switch. Shows
// placeholders until handle() brings data. Main thread only.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <string>
#include <vector>

class OVEdgeLabel;
class OVMasterTranscationDataNewCellView;
class OVTitleValueNewView;
class OVTitleValueView;
struct OVMasterRecordModel;
struct OVTradingStatisticsModel;

class OVTradingStatisticsView : public ui::View {
 public:
  static std::shared_ptr<OVTradingStatisticsView> create();

  // Stores both and fills what they give; either may be none.
  void handle(std::shared_ptr<OVTradingStatisticsModel> model, std::vector<std::shared_ptr<OVMasterRecordModel>> records);
  void p_handleDays(int64_t count);

  // Text helpers of the statistics card ---
  // The rounded percentage of profitable trades ("0" without trades).
  static std::string shareOfProfitableTrades(const std::string& profitable, const std::string& total);
  // "--" when not above 0, whole hours above 7200 s, else minutes and seconds.
  static std::string cycleText(double seconds);

  // Welcome area and card ---
  std::shared_ptr<ui::ImageView> topBackgroudImageView, clockImageView;
  std::shared_ptr<ui::Label> welcomeLabel, dayLabel;
  std::shared_ptr<OVTitleValueNewView> registerTimeView, firstProfitView;
  std::vector<std::shared_ptr<OVTitleValueView>> views;
  ui::ViewPtr shapeView;
  // Profit-ranking block ---
  ui::ViewPtr profitRankContainer, profitRankLine;
  std::shared_ptr<ui::Label> profitRankLabel;
  std::shared_ptr<OVTitleValueNewView> closeCountView, lotsView, profitView;
  std::shared_ptr<OVEdgeLabel> profitCurrentRankLabel;
  std::shared_ptr<ui::Button> profitCheckButton;
  // Master block ---
  ui::ViewPtr masterContainer, masterLine1, masterLine2, masterLine_v;
  std::shared_ptr<ui::Label> masterLabel;
  std::shared_ptr<ui::Button> masterWeekButton, masterMonthButton, masterCheckButton;
  std::vector<std::shared_ptr<OVMasterTranscationDataNewCellView>> cellViews;
  bool isMonth = false;

  const std::shared_ptr<OVTradingStatisticsModel>& model() const { return model_; }
  const std::vector<std::shared_ptr<OVMasterRecordModel>>& records() const { return records_; }

 private:
  void p_setupViews();
  void p_setupShapeView();
  void p_handleShape();
  void p_setupProfitView();
  void p_setupMasterView();
  void p_layout();
  void p_handleMaster();
  void p_setRankText(const std::string& rank, const ui::Color& colour);
  void p_setMasterTitle(const std::string& period);

  std::shared_ptr<OVTradingStatisticsModel> model_;
  std::vector<std::shared_ptr<OVMasterRecordModel>> records_;
  double shortSide_ = 0;
};
