#include "USER/ME/VC/OVApplicationEmailFormParts.h"

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Label.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationNomalInputView.h"

void OVEmailFormTable(ui::TableView& table) {
  table.setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table.setEstimatedRowHeight(60);
  table.setRowHeight(ui::kTableViewAutomaticDimension);
}

std::shared_ptr<ui::View> OVEmailFormHead(double width, const std::string& title, const std::optional<std::string>& tip,
                                          double bottomGap) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto head = std::make_shared<ui::View>(ui::Rect{0, 0, width, 0});
  auto titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(title);
  titleLabel->setFont(ui::Font::systemFont(20, ui::FontWeight::Medium));
  titleLabel->setTextColor(theme.titleColor);
  titleLabel->setTextAlignment(ui::TextAlignment::Center);
  titleLabel->setNumberOfLines(0);
  head->addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(20);
    m.left().equalTo(20);
    m.right().equalTo(-20);
    if (!tip) m.bottom().equalTo(-bottomGap);
  });
  if (tip) {
    auto tipLabel = std::make_shared<ui::Label>();
    tipLabel->setText(*tip);
    tipLabel->setFont(ui::Font::systemFont(11));
    tipLabel->setTextColor(theme.subTitleColor);
    tipLabel->setTextAlignment(ui::TextAlignment::Center);
    tipLabel->setNumberOfLines(0);
    head->addSubview(tipLabel);
    ui::makeConstraints(*tipLabel, [&](ui::ConstraintMaker& m) {
      m.left().right().equalTo(titleLabel);
      m.top().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Bottom)).offset(5);
      m.bottom().equalTo(-bottomGap);
    });
  }
  head->setFrame({0, 0, width, ui::fittingHeight(*head, width).value_or(0)});
  return head;
}

ui::TableViewCellPtr OVEmailFormCell(const std::shared_ptr<OVApplicationNomalInputView>& row) {
  auto cell = ui::ReusableView::create<OVApplicationBaseTableViewCell>(ui::TableViewCellStyle::Default, "emailRow");
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->contentView()->addSubview(row);
  ui::makeConstraints(*row, [](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.right().equalTo(-20);
    m.top().equalTo(0);
    m.bottom().equalTo(0).priority(250);
  });
  return cell;
}

std::shared_ptr<TransitionButton> OVEmailFormButton(const std::string& title) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto button = std::make_shared<TransitionButton>();
  button->setTitle(title, ui::ControlStateNormal);
  button->setTitleColor(theme.themeTextColor, ui::ControlStateNormal);
  button->titleLabel()->setFont(ui::Font::boldSystemFont(16));
  button->setBackgroundColor(theme.mainColor);
  button->setCornerRadius(18);
  return button;
}
