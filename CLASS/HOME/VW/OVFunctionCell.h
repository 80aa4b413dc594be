#pragma once
// The Home tab's shortcut grid: the server's "INDEX" menu items four to a row, each an icon over
// its title (OVFunctionView); a tap opens the item's link from the screen on top. Until its first
// items it shows four placeholder blocks for the skeleton. The header table owns it; each grid
// item is owned by the cell. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/MENU/OVApplicationOptionsModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class OVFunctionView : public ui::View {
 public:
  static std::shared_ptr<OVFunctionView> create(const ui::Rect& frame);
  void setImageUrl(const std::string& url, const std::string& text);
  void tapAction();

  std::shared_ptr<ui::ImageView> imageV;
  std::shared_ptr<ui::Label> titleL;
  std::function<void()> block;

 private:
  void p_setupViews();
};

class OVFunctionCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  OV_CELL_CLASS(OVFunctionCell)

  static constexpr double kItemHeight = 100;
  // ((count - 1) / 4, truncated towards zero, + 1) * 100: 100 for 0 to 4 items, 200 for 5 to 8.
  static double rowHeightWithItemsCount(std::int32_t count) { return ((count - 1) / 4 + 1) * kItemHeight; }

  void qrn_onInitViews() override;
  void setDatas(std::vector<std::shared_ptr<OVApplicationOptionsModel>> datas);
  const std::vector<std::shared_ptr<OVApplicationOptionsModel>>& datas() const { return datas_; }
  // The grid items now shown, in list order.
  const std::vector<std::shared_ptr<OVFunctionView>>& itemViews() const { return items_; }

 private:
  void p_setupSkeleton();

  std::vector<std::shared_ptr<OVApplicationOptionsModel>> datas_;
  std::vector<std::shared_ptr<OVFunctionView>> items_;
};
