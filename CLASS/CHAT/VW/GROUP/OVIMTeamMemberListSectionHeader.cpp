#include "CHAT/VW/GROUP/OVIMTeamMemberListSectionHeader.h"

#include "CATEGORY/UILabel+Category.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"

std::shared_ptr<OVIMTeamMemberListSectionHeader> OVIMTeamMemberListSectionHeader::initWithTitle(const std::string& title,
                                                                                                 bool isTop) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = OVScreenShortSide();
  auto header = std::make_shared<OVIMTeamMemberListSectionHeader>(ui::Rect{{0, 0}, {width, heightWithIsTop(isTop)}});
  header->title = title;
  header->isTop = isTop;
  header->setBackgroundColor(theme.backgroundColor_new);
  header->container = std::make_shared<ui::View>(header->bounds());
  header->container->setBackgroundColor(theme.backgroundColor);
  if (isTop) {
    header->container->setCornerRadius(16);
    header->container->setMaskedCorners(ui::CornerTopLeft | ui::CornerTopRight);
  }
  header->addSubview(header->container);
  ui::makeConstraints(*header->container, [](ui::ConstraintMaker& m) { m.edges().equalTo(0); });
  header->titleLabel = labelWithText(title, ui::Font::systemFont(15, ui::FontWeight::Medium), theme.titleColor_new,
                                     ui::TextAlignment::Left);
  header->container->addSubview(header->titleLabel);
  ui::makeConstraints(*header->titleLabel, [](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.bottom().equalTo(0);
  });
  return header;
}
