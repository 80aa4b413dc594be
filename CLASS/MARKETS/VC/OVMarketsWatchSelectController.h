#pragma once
// The add-symbol screen (route "/quotation/add"): a search field with a cancel button over one
// selection page per catalogue category, and a result list that covers the pages while searching.
// Search runs on the device over the catalogue held when the screen loads. Pushed by the router;
// main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "MARKETS/ML/OVMarketsCategorySymbolModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/TextField.h"

#include <boost/json/object.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVMarketsPageContentView;
class OVMarketsTitleBar;

class OVMarketsWatchSelectController : public OVApplicationBaseViewController,
                                       public ui::TextFieldDelegate,
                                       public ui::TableViewDataSource,
                                       public ui::TableViewDelegate {
 public:
  void viewDidLoad() override;
  bool zud_navigationBarHidden() const override { return true; }

  // The entries whose every word (split at single spaces after trimming) occurs, ignoring case,
  // in one of "categoryCode", "categoryName", "symbolCode" and "desc"; none for an empty text.
  static std::optional<std::vector<boost::json::object>> filterWithString(const std::string& text,
                                                                          const std::vector<boost::json::object>& source);
  void chanegWatchStatus(const std::shared_ptr<OVMarketsSymbolModel>& model, bool toStatu, const ui::IndexPath& indexPath);
  void searchTextChanged();
  void onInitContentView(const std::vector<std::shared_ptr<OVMarketsCategorySymbolModel>>& categories);
  void p_onCancel();

  bool textFieldShouldBeginEditing(ui::TextField&) override;
  bool textFieldShouldReturn(ui::TextField& field) override;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(searchResultArray.size()); }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 60; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  std::shared_ptr<OVMarketsTitleBar> pageTitleView;
  std::shared_ptr<OVMarketsPageContentView> pageContentView;
  std::vector<ui::ViewControllerPtr> chidleArray;
  int64_t selectIndex = 0;
  std::vector<std::string> titleArray;
  std::shared_ptr<ui::TextField> searchField;
  std::shared_ptr<ui::TableView> resultTableView;
  std::vector<boost::json::object> symbolArray;
  std::vector<std::shared_ptr<OVMarketsSymbolModel>> searchResultArray;
  std::optional<std::string> searchText;

 private:
  void p_handleData();
  void p_setupSearchField();
  void p_onInitCategory();
  void p_setupResultTableView();
  std::shared_ptr<ui::Button> cancelButton_;
};
