#pragma once
// One row of the chat search and its result lists: a found user, group, conversation or message,
// with every occurrence of the query marked in the theme's main colour. It shows exactly one of
// its four records; the screen sets `keywords` before the record. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Text/AttributedString.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <memory>
#include <string>
#include <string_view>

struct OVIMSearchListModel;
struct OVIMSearchGroupListModel;
struct OVIMSearchHistoryListModel;
struct OVIMMessageDataModel;

// `text` in `style`, each case-insensitive, non-overlapping occurrence of `keywords` in the main
// colour.
ui::AttributedString ov_searchHighlighted(std::string_view text, std::string_view keywords,
                                          const ui::TextAttributes& style);

class OVIMSearchResultCell : public OVApplicationBaseContainerTableViewCell {
 public:
  using OVApplicationBaseContainerTableViewCell::OVApplicationBaseContainerTableViewCell;
  OV_CELL_CLASS(OVIMSearchResultCell)
  static double rowHeight() { return 72; }
  double classRowHeight() const override { return rowHeight(); }
  void qrn_onInitViews() override;

  // None: stored, and the views keep what they show.
  void setModel(std::shared_ptr<OVIMSearchListModel> m);
  void setGroupModel(std::shared_ptr<OVIMSearchGroupListModel> m);
  void setHistoryModel(std::shared_ptr<OVIMSearchHistoryListModel> m);
  void setDataModel(std::shared_ptr<OVIMMessageDataModel> m);

  std::string keywords;
  std::shared_ptr<OVIMSearchListModel> model;
  std::shared_ptr<OVIMSearchGroupListModel> groupModel;
  std::shared_ptr<OVIMSearchHistoryListModel> historyModel;
  std::shared_ptr<OVIMMessageDataModel> dataModel;

  std::shared_ptr<ui::ImageView> iconImageView;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> subtitleLabel;

 private:
  ui::TextAttributes titleStyle() const;
  ui::TextAttributes subtitleStyle() const;
  void p_show(const std::string& photo, ui::AttributedString title, ui::AttributedString subtitle);
};
