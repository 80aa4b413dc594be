#include "CHAT/VW/CHAT/OVIMSettingCells.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Layout/Constraint.h"

namespace {

using A = ui::LayoutAttribute;
constexpr double kSettingSwitchScale = 0.6;

std::shared_ptr<ui::Label> settingTitleLabel() {
  return labelWithText("", ui::Font::systemFont(16), OVApplicationThemeManager::sharedManager().titleColor_new,
                       ui::TextAlignment::Left);
}

}  // namespace

OV_REGISTER_TABLE_CELL(OVIMSettingSwitchCell);
OV_REGISTER_TABLE_CELL(OVIMSettingDeleteCell);
OV_REGISTER_TABLE_CELL(OVIMSettingIndicatorCell);
OV_REGISTER_TABLE_CELL(OVIMSettingImageTitleCell);
OV_REGISTER_TABLE_CELL(OVIMSettingAvatarCell);

std::uint64_t ov_settingRowCorners(std::int64_t row, std::int64_t count) {
  std::uint64_t corners = 0;
  if (row == 0) corners |= ui::CornerTopLeft | ui::CornerTopRight;
  if (row == count - 1) corners |= ui::CornerBottomLeft | ui::CornerBottomRight;
  return corners;
}

namespace {

template <class Cell>
std::shared_ptr<Cell> settingRowCell(ui::TableView& table, const std::shared_ptr<OVIMSettingCellModel>& row,
                                     const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<Cell>(table.dequeueReusableCellWithIdentifier(Cell::cellID(), indexPath));
  cell->setModel(row);
  return cell;
}

}  // namespace

std::shared_ptr<OVApplicationBaseContainerTableViewCell> ov_dequeueSettingRowCell(
    ui::TableView& table, const std::shared_ptr<OVIMSettingCellModel>& row, const ui::IndexPath& indexPath) {
  switch (row->type) {
    case OVIMSettingRowPrivateHeader:
    case OVIMSettingRowGroupHeader:
    case OVIMSettingRowIntroduction:
    case OVIMSettingRowMemberDetails:
    case OVIMSettingRowMember:
      return nullptr;
    case OVIMSettingRowSwitch: {
      auto cell = settingRowCell<OVIMSettingSwitchCell>(table, row, indexPath);
      cell->setOnSwitchValueChangeBlock(row->switchBlock);
      return cell;
    }
    case OVIMSettingRowDelete:
      return settingRowCell<OVIMSettingDeleteCell>(table, row, indexPath);
    case OVIMSettingRowImageTitle:
      return settingRowCell<OVIMSettingImageTitleCell>(table, row, indexPath);
    default:
      return settingRowCell<OVIMSettingIndicatorCell>(table, row, indexPath);
  }
}

void ov_styleSettingRowCell(const ui::TableViewCellPtr& cell, const ui::IndexPath& indexPath, std::int64_t count) {
  auto container = std::dynamic_pointer_cast<OVApplicationBaseContainerTableViewCell>(cell);
  if (!container) return;
  container->contentView()->setBackgroundColor(colorWithHexStringOrClear("efefef"));
  container->setRectCorner(ov_settingRowCorners(indexPath.row, count));
}

void OVIMSettingRowCell::setModel(std::shared_ptr<OVIMSettingCellModel> m) {
  model = std::move(m);
  if (!model) return;
  titleLabel->setText(model->title);
  p_showModel(*model);
}

void OVIMSettingSwitchCell::qrn_onInitViews() {
  OVApplicationBaseContainerTableViewCell::qrn_onInitViews();
  titleLabel = settingTitleLabel();
  container->addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.centerY().equalTo(0);
  });
  aSwitch = std::make_shared<ui::Switch>();
  aSwitch->setOnTintColor(OVApplicationThemeManager::sharedManager().mainColor);
  aSwitch->setTransform(ui::AffineTransform::scale(kSettingSwitchScale, kSettingSwitchScale));
  auto weak = foundation::weakSelf(this);
  aSwitch->addTarget(
      [weak](ui::Control& control, ui::ControlEvent) {
        if (auto me = weak.lock()) me->p_onSwitchValueChanged(static_cast<ui::Switch&>(control));
      },
      ui::ControlEventValueChanged);
  container->addSubview(aSwitch);
  const ui::Size size = aSwitch->intrinsicContentSize();
  // The frame is scaled about its centre, so the drawn switch ends 17 points from the edge.
  const double right = (1 - kSettingSwitchScale) / 2 * size.width - 17;
  ui::makeConstraints(*aSwitch, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(size);
    m.right().equalTo(right);
    m.centerY().equalTo(0);
  });
}

void OVIMSettingSwitchCell::p_showModel(const OVIMSettingCellModel& row) { aSwitch->setOn(row.on, false); }

void OVIMSettingSwitchCell::p_onSwitchValueChanged(ui::Switch& s) {
  if (onSwitchValueChangeBlock) onSwitchValueChangeBlock(s.isOn());
}

void OVIMSettingDeleteCell::qrn_onInitViews() {
  OVApplicationBaseContainerTableViewCell::qrn_onInitViews();
  titleLabel = labelWithText("", ui::Font::systemFont(16), colorWithHexStringOrClear("D7261F"), ui::TextAlignment::Center);
  container->addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.centerY().equalTo(0);
  });
}

void OVIMSettingIndicatorCell::qrn_onInitViews() {
  OVApplicationBaseContainerTableViewCell::qrn_onInitViews();
  titleLabel = settingTitleLabel();
  arrow = std::make_shared<ui::ImageView>(ui::Image::named("icon_chat_arrow"));
  contentLabel = labelWithText("", ui::Font::systemFont(14), colorWithHexStringOrClear("63686F"), ui::TextAlignment::Right);
  contentLabel->setLineBreakMode(ui::LineBreakMode::TruncateTail);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{titleLabel, arrow, contentLabel}) container->addSubview(v);
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.centerY().equalTo(0);
  });
  ui::makeConstraints(*arrow, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{14, 14});
    m.right().equalTo(-13);
    m.centerY().equalTo(0);
  });
  ui::makeConstraints(*contentLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(ui::anchor(arrow, A::Left)).offset(-8);
    m.left().greaterThanOrEqualTo(ui::anchor(titleLabel, A::Right)).offset(8);
    m.centerY().equalTo(0);
  });
}

void OVIMSettingIndicatorCell::p_showModel(const OVIMSettingCellModel& row) { contentLabel->setText(row.content); }

void OVIMSettingImageTitleCell::qrn_onInitViews() {
  OVApplicationBaseContainerTableViewCell::qrn_onInitViews();
  group = std::make_shared<ui::View>();
  iconImageView = std::make_shared<ui::ImageView>();
  titleLabel = settingTitleLabel();
  container->addSubview(group);
  group->addSubview(iconImageView);
  group->addSubview(titleLabel);
  ui::makeConstraints(*group, [](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.centerY().equalTo(0);
  });
  ui::makeConstraints(*iconImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{20, 20});
    m.left().top().bottom().equalTo(0);
  });
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(iconImageView, A::Right)).offset(5);
    m.right().equalTo(0);
    m.centerY().equalTo(0);
  });
}

void OVIMSettingImageTitleCell::p_showModel(const OVIMSettingCellModel& row) { iconImageView->setImage(row.image); }

void OVIMSettingAvatarCell::qrn_onInitViews() {
  OVApplicationBaseContainerTableViewCell::qrn_onInitViews();
  avatarImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_avatar_default"));
  avatarImageView->setCornerRadius(24);
  avatarImageView->setClipsToBounds(true);
  avatarImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  nickNameLabel = labelWithText("", ui::Font::systemFont(16, ui::FontWeight::Semibold),
                                OVApplicationThemeManager::sharedManager().titleColor_new, ui::TextAlignment::Left);
  container->addSubview(avatarImageView);
  container->addSubview(nickNameLabel);
  ui::makeConstraints(*avatarImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{48, 48});
    m.left().equalTo(15);
    m.centerY().equalTo(0);
  });
  ui::makeConstraints(*nickNameLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(avatarImageView, A::Right)).offset(12);
    m.right().lessThanOrEqualTo(-15);
    m.centerY().equalTo(0);
  });
}
