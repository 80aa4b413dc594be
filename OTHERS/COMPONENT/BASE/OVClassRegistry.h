#pragma once
// Table cell and header-footer classes by name, so that lists can register a whole list of
// classes from their names (the names screens and row items carry). Each class registers once,
// usually from its own source file through OV_REGISTER_TABLE_CELL; the kit's base classes are
// always known. Main thread only.

#include "UIKit/Lists/TableView.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

class OVClassRegistry {
 public:
  enum class Kind { TableCell, HeaderFooter };
  struct Entry {
    Kind kind;
    std::string reuseIdentifier;  // the class's cellID or viewID
    ui::TableView::CellFactory cellFactory;                 // TableCell
    ui::TableView::HeaderFooterFactory headerFooterFactory;  // HeaderFooter
    std::function<ui::TableViewCellPtr(ui::TableViewCellStyle, const std::string&)> makeCell;
  };

  // The entry of a class name; none for a name no class carries.
  static const Entry* lookup(const std::string& name);

  template <class T>
  static bool registerTableCell(const std::string& name) {
    Entry e{Kind::TableCell, T::cellID(), nullptr, nullptr, nullptr};
    e.cellFactory = [](const std::string& id) { return ui::ReusableView::create<T>(ui::TableViewCellStyle::Default, id); };
    e.makeCell = [](ui::TableViewCellStyle style, const std::string& id) { return ui::ReusableView::create<T>(style, id); };
    return add(name, std::move(e));
  }
  template <class T>
  static bool registerHeaderFooter(const std::string& name) {
    Entry e{Kind::HeaderFooter, T::viewID(), nullptr, nullptr, nullptr};
    e.headerFooterFactory = [](const std::string& id) { return ui::ReusableView::create<T>(id); };
    return add(name, std::move(e));
  }

 private:
  static bool add(const std::string& name, Entry entry);
  static std::map<std::string, Entry>& table();
};

#define OV_REGISTER_TABLE_CELL(T) [[maybe_unused]] static const bool ov_registered_##T = OVClassRegistry::registerTableCell<T>(#T)
#define OV_REGISTER_HEADER_FOOTER(T) \
  [[maybe_unused]] static const bool ov_registered_##T = OVClassRegistry::registerHeaderFooter<T>(#T)
