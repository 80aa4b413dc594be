#pragma once
// The history part of a release's detail page: the section header (icon, title and the four
// column titles) and one row per past release (time, actual, forecast, previous), the even rows
// tinted. Both only display; the row holds the release it shows. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "IDEALS/CALENDAR/ML/OVApplicationFCListModel.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <memory>

class OVApplicationFCDetailSectionHeader : public ui::View {
 public:
  static double viewHeight() { return 64; }
  static std::shared_ptr<OVApplicationFCDetailSectionHeader> create();

  std::shared_ptr<ui::ImageView> arrowImageView;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> timeLabel, actualLabel, forecastLabel, previousLabel;

 private:
  void p_setupViews();
};

class OVApplicationFCHistoryCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVApplicationFCHistoryCell)
  static double rowHeight() { return 36; }
  double classRowHeight() const override { return rowHeight(); }
  void qrn_onInitViews() override;

  int64_t index() const { return index_; }
  void setIndex(int64_t index);
  const std::shared_ptr<OVApplicationFCListModel>& model() const { return model_; }
  void setModel(std::shared_ptr<OVApplicationFCListModel> model);

  ui::ViewPtr container;
  std::shared_ptr<ui::Label> timeLabel, actualLabel, forecastLabel, previousLabel;

 private:
  int64_t index_ = 0;
  std::shared_ptr<OVApplicationFCListModel> model_;
};

// The four columns of the header and the rows, placed alike so values stand under their titles:
// `inset` from the container's edges to the time column's start and the last column's end.
void OVApplicationFCLayoutColumns(const ui::ViewPtr& container, const std::shared_ptr<ui::Label>& time,
                                  const std::shared_ptr<ui::Label>& actual, const std::shared_ptr<ui::Label>& forecast,
                                  const std::shared_ptr<ui::Label>& previous, double inset);
