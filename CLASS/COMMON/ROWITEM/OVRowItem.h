#pragma once
// Table rows described by small models: the row's kind, the cell class that shows it (by name)
// and its reuse identifier; a title-value row; and a section of rows with a visible subset.
// Screens own them. Main thread only.

#include "UIKit/Lists/TableView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVRowItem {
 public:
  OVRowItem(int64_t type, std::string cellClassName);
  virtual ~OVRowItem() = default;

  int64_t type = 0;
  std::string cellClassName;
  // Set to none, it reads as the class name again.
  const std::string& reuseIdentifer();
  void setReuseIdentifer(std::optional<std::string> identifier) { reuseIdentifer_ = std::move(identifier); }
  ui::TableViewCellStyle cellStyle = ui::TableViewCellStyle::Default;
  std::shared_ptr<void> userInfo;

  // A queued cell of the identifier, else a new cell of the named class (without selection
  // highlight). A name no cell class carries gives a plain cell, so the table always gets one.
  ui::TableViewCellPtr reuseCellInTableView(ui::TableView& table);

 private:
  std::optional<std::string> reuseIdentifer_;
};

class OVTitleValueRowItem : public OVRowItem {
 public:
  OVTitleValueRowItem(int64_t type, std::string cellClassName, std::string title, std::string value)
      : OVRowItem(type, std::move(cellClassName)), title(std::move(title)), value(std::move(value)) {}
  std::string title;
  std::string value;
};

class OVSectionItem {
 public:
  using Rows = std::vector<std::shared_ptr<OVRowItem>>;
  // The visible rows are a copy: showing and hiding rows leaves the caller's list alone.
  OVSectionItem(int64_t type, Rows rowItems, const Rows& visableItems)
      : type(type), rowItems(std::move(rowItems)), visableRowItems(visableItems) {}
  int64_t type = 0;
  Rows rowItems;
  Rows visableRowItems;
};
