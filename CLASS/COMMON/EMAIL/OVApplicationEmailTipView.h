#pragma once
// A drop-down under an e-mail field that completes the domain: handed the field's text on every
// change, it lists the known mail domains that begin with the typed domain part, then those that
// contain it (case-sensitive, each in list order), and hides itself when none match. A tap hands
// the owner the typed part up to its last "@" plus the domain and hides the list; it never edits
// the owner's field. Makes no request, stores nothing. Main thread only.

#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class OVApplicationEmailTipView : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  static std::shared_ptr<OVApplicationEmailTipView> create();
  OVApplicationEmailTipView() = default;
  OVApplicationEmailTipView(const OVApplicationEmailTipView&) = delete;
  OVApplicationEmailTipView& operator=(const OVApplicationEmailTipView&) = delete;

  const std::string& text() const { return text_; }
  void setText(const std::string& text);
  std::function<void(const std::string&)> block;
  // The 38 known domains, in their fixed order.
  static const std::vector<std::string>& emails();
  const std::shared_ptr<ui::TableView>& table() const { return table_; }
  const std::vector<std::string>& results() const { return results_; }
  const std::string& textPrefix() const { return textPrefix_; }

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(results_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 34; }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  void p_setupViews();

  std::string text_, textPrefix_;
  std::vector<std::string> results_;
  std::shared_ptr<ui::TableView> table_;
};
