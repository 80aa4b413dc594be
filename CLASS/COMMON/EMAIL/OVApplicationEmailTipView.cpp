#include "COMMON/EMAIL/OVApplicationEmailTipView.h"

#include "CATEGORY/NSString+Attribute.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Lists/TableViewCell.h"
#include "UIKit/Views/Label.h"
#include "COMPONENT/POPUP/OVBasePopup.h"

#include <algorithm>

const std::vector<std::string>& OVApplicationEmailTipView::emails() {
  static const std::vector<std::string> list = {
      "gmail.com",      "yahoo.com",      "outlook.com",   "hotmail.com",    "icloud.com",     "aol.com",
      "msn.com",        "live.com",       "protonmail.com", "zoho.com",      "mail.com",       "gmx.com",
      "yandex.com",     "yahoo.co.in",    "rediffmail.com", "yahoo.co.jp",   "docomo.ne.jp",   "ezweb.ne.jp",
      "softbank.ne.jp", "gmx.de",         "web.de",         "t-online.de",   "yahoo.co.uk",    "btinternet.com",
      "hotmail.co.uk",  "sky.com",        "yahoo.com.my",   "streamyx.com",  "orange.fr",      "free.fr",
      "laposte.net",    "sfr.fr",         "libero.it",      "virgilio.it",   "tiscali.it",     "alice.it",
      "qq.com",         "163.com",
  };
  return list;
}

std::shared_ptr<OVApplicationEmailTipView> OVApplicationEmailTipView::create() {
  auto view = std::make_shared<OVApplicationEmailTipView>();
  view->p_setupViews();
  return view;
}

void OVApplicationEmailTipView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  setFrame({0, 0, OVBasePopup::shorterScreenSide() - 40, 148});
  setCornerRadius(2);
  setClipsToBounds(true);
  setBorderWidth(theme.separatorHeight);
  setBorderColor(ui::Color::hexOr("ECF0FA", theme.separatorColor));
  setBackgroundColor(theme.backgroundColor);
  table_ = std::make_shared<ui::TableView>(bounds(), ui::TableViewStyle::Plain);
  table_->setBackgroundColor(theme.backgroundColor);
  table_->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table_->setRowHeight(34);
  table_->setContentInset({6, 0, 0, 6});
  auto self = std::static_pointer_cast<OVApplicationEmailTipView>(shared_from_this());
  table_->setDataSource(self);
  table_->setDelegate(self);
  addSubview(table_);
}

void OVApplicationEmailTipView::setText(const std::string& text) {
  text_ = text;
  std::string typed = text;
  if (typed.find('@') == std::string::npos) typed += '@';
  const size_t last = typed.rfind('@');
  const std::string domain = typed.substr(last + 1);
  textPrefix_ = typed.substr(0, last + 1);
  results_.clear();
  const auto& all = emails();
  if (domain.empty()) {
    results_ = all;
  } else {
    for (const auto& d : all)
      if (d.rfind(domain, 0) == 0) results_.push_back(d);
    for (const auto& d : all)
      if (d.rfind(domain, 0) != 0 && d.find(domain) != std::string::npos) results_.push_back(d);
  }
  table_->reloadData();
  setHidden(results_.empty());
}

ui::TableViewCellPtr OVApplicationEmailTipView::cellForRowAtIndexPath(ui::TableView& table,
                                                                      const ui::IndexPath& indexPath) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto cell = table.dequeueReusableCellWithIdentifier("emailTip");
  if (!cell) cell = ui::ReusableView::create<ui::TableViewCell>(ui::TableViewCellStyle::Default, "emailTip");
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->setBackgroundColor(theme.backgroundColor);
  const std::string& domain = results_.at(size_t(indexPath.row));
  ui::TextAttributes all;
  all.font = ui::Font::systemFont(14);
  all.foregroundColor = theme.subTitleColor_new_lighter;
  ui::AttributedString line = toAttrMWith(textPrefix_ + domain, all);
  ui::TextAttributes strong = all;
  strong.foregroundColor = theme.titleColor_new;
  changeWithText(line, domain, strong);
  cell->textLabel()->setAttributedText(line);
  return cell;
}

void OVApplicationEmailTipView::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.row < 0 || size_t(indexPath.row) >= results_.size()) return;
  setHidden(true);
  if (block) block(textPrefix_ + results_[size_t(indexPath.row)]);
}
