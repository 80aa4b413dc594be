#pragma once
// The one-line header of the landscape chart: code and description (with a switch icon when the
// symbol may be switched), the live price with its change against the previous close, three
// columns of day figures and bid/ask, and a close button. It owns no data: the screen pushes the
// quote model and the day figures, the header only formats them. Main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct OVMarketsSymbolDetailModel;
struct OVMarketsSymbolModel;

// One labelled figure: a right-aligned title ending in a colon, then the value 5 further right.
// The title column takes whatever width the figure is given minus the value's 60.
class OVNewLandscapeDetailHeaderAlignLabelView : public ui::View {
 public:
  static std::shared_ptr<OVNewLandscapeDetailHeaderAlignLabelView> init();
  void p_setupViews();
  void setTitle(const std::string& title);
  void setPrice(const std::string& price);
  // Colours the value only.
  void setTextColor(const ui::Color& color);
  void layoutSubviews() override;

  std::string title, price;
  std::shared_ptr<ui::Label> titleL, priceL;
};

class OVNewLandscapeDetailHeader : public ui::View {
 public:
  static std::shared_ptr<OVNewLandscapeDetailHeader> initWithCanChange(bool canChange);
  // Use initWithCanChange: the views are built there.
  explicit OVNewLandscapeDetailHeader(bool canChange = true);

  // Stores the model and rewrites every price text and colour; `priceScale` decimals set the
  // rounding of the change ratio. A null model is only stored.
  void updateSymbolModel(const std::shared_ptr<OVMarketsSymbolModel>& model, int64_t priceScale);
  // Stores the day figures and shows them; a price already shown gets its change line at once, so
  // the header never shows "0.00000 0.00%" beside a previous close it disagrees with.
  void updateSymbolDetail(const std::shared_ptr<OVMarketsSymbolDetailModel>& detail);

  void layoutSubviews() override;

  // Side margins of the landscape chart: `value` plus the extra inset of a notched phone, on the
  // notch side and on the home-indicator side, the same whichever way the interface stands.
  static double leadingMargin(double value);
  static double trailingMargin(double value);

  const bool canChange;
  std::function<void()> closeBlock;
  std::function<void()> changeBlock;
  std::shared_ptr<OVMarketsSymbolModel> symbolModel;
  std::shared_ptr<OVMarketsSymbolDetailModel> symbolDetail;
  std::shared_ptr<ui::Button> closeB;
  std::shared_ptr<ui::ImageView> changeImageView;
  std::shared_ptr<OVNewLandscapeDetailHeaderAlignLabelView> open, close, high, low, bid, ask;
  std::shared_ptr<ui::Label> titleL, descL, currentPriceL, offsetL;
  // Clear, over the code, its icon and the description, the header's full height: one touch
  // target for the switch rather than three small ones crowding each other.
  std::shared_ptr<ui::View> changeTapArea;

 private:
  void p_setupViews();
  // Width of a column's two figures: the longer title (by characters; the second on a tie)
  // measured in system 15, plus 1, plus the 5 gap and the 60 of the value.
  static double columnWidth(const std::string& first, const std::string& second);

  int64_t priceScale_ = 0;  // of the last price shown
};
