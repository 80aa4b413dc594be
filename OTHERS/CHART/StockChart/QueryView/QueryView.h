#pragma once
// The cross-hair's values panel: a white box of key/value rows (keys left, values right) for the
// touched bar, sized from its row count. The overlay places it; the panel never moves itself.
// Owned by its CrissCrossQueryView; main thread only.

#include "UIKit/Views/View.h"
#include "UIKit/Text/Font.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace ui {
class Label;
}
class QueryViewAbstract;

class QueryView : public ui::View {
 public:
  QueryView();
  explicit QueryView(const ui::Rect& frame);

  ui::Font textFont = ui::Font::systemFont(9);
  double interval = 3;  // vertical gap
  double width = 120;

  const std::shared_ptr<QueryViewAbstract>& queryData() const { return queryData_; }
  // Stores the bar, recomputes `size` and fills the rows; the frame stays as it is.
  void setQueryData(std::shared_ptr<QueryViewAbstract> data);
  // (width, h n + interval (n + 2)) for n rows of height h; zero until data was set.
  ui::Size size() const { return size_; }

  // The row labels by tag ("%zd" of it): key i has tag 2i, value i tag 2i + 1.
  std::shared_ptr<ui::Label> getLableWithTag(std::int64_t tag);
  const std::map<std::string, std::shared_ptr<ui::Label>>& dicLable() const { return dicLable_; }

 private:
  std::shared_ptr<QueryViewAbstract> queryData_;
  ui::Size size_;
  std::map<std::string, std::shared_ptr<ui::Label>> dicLable_;
};
