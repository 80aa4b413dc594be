#pragma once
// The switch-symbol drawer: a full-screen overlay whose left panel slides in over a dimmed
// backdrop with a search field, one tab per catalogue category and the symbols of the chosen
// category (live bid, change, watch star). Picking a row hands its model to the host's closure and
// closes the drawer; a tap beside the panel closes it too. The host creates it once, hidden, and
// calls show: with its current symbol. The category and symbol models are the catalogue's own,
// so the price refresh updates them for every screen. Main thread only.

#include "UIKit/Gestures/GestureRecognizer.h"
#include "UIKit/Lists/TableViewProtocols.h"
#include "UIKit/Views/TextField.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct OVMarketsCategorySymbolModel;
struct OVMarketsSymbolModel;
namespace ui {
class Label;
class PagingTitleBar;
class TableView;
}

class OVMarketsChangeView : public ui::View,
                            public ui::TextFieldDelegate,
                            public ui::GestureRecognizerDelegate,
                            public ui::TableViewDataSource,
                            public ui::TableViewDelegate {
 public:
  using SelectBlock = std::function<void(const std::shared_ptr<OVMarketsSymbolModel>&)>;
  static constexpr double kSlideSeconds = 0.25;

  static std::shared_ptr<OVMarketsChangeView> viewWithSymbolCode(const std::string& code, bool isLandspace,
                                                                 SelectBlock selectBlock);
  void initWithSymbolCode(const std::string& code, bool isLandspace, SelectBlock selectBlock);

  // The panel's width: in portrait the shorter screen side scaled by 320 / 375, at most 320.
  static double panelWidth(bool isLandspace, double shorterSide);

  void show(const std::string& code);
  void hidden();
  void syncLatestPrice();
  bool isSymbolTableView(const ui::TableView& table) const;

  // Search ---
  void fieldValueChanged();
  bool textFieldShouldReturn(ui::TextField& field) override;
  // Taps on the panel belong to its controls.
  bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;
  bool shouldCloseForTapAt(double x) const { return x > leftContainerWidth; }

  // Tables ---
  int64_t numberOfRowsInSection(ui::TableView& table, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  void layoutSubviews() override;

  bool isLandspace = false;
  ui::ViewPtr leftContainer;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::TextField> searchField;
  std::shared_ptr<ui::PagingTitleBar> categoryTitleView;
  std::shared_ptr<ui::TableView> symbolTableView;
  std::shared_ptr<ui::TableView> resultTableView;
  std::vector<std::shared_ptr<OVMarketsCategorySymbolModel>> categories;
  std::vector<std::shared_ptr<OVMarketsSymbolModel>> results;
  int64_t selectCategoryIndex = 0;
  int64_t selectSymbolIndex = 0;
  std::string code;
  SelectBlock block;
  double leftContainerWidth = 0;

 private:
  void p_setupViews();
  void p_findIndexes();
  void p_search(const std::string& text);
  const std::vector<std::shared_ptr<OVMarketsSymbolModel>>& p_rows(const ui::TableView& table) const;
  void p_slide(double left, std::function<void()> done);
  double panelLeft_ = 0;
  std::shared_ptr<ui::GestureRecognizer> tap_;
};
