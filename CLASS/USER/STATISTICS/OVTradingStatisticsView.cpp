#include "USER/STATISTICS/OVTradingStatisticsView.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Count.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Duration.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+Lots.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/NSString+Percent.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/OVDateFormatter.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "CATEGORY/UILabel+Category.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "FOLLOW/ML/OVMasterRecordModel.h"
#include "FOLLOW/VW/OVMasterTranscationDataNewCellView.h"
#include "Foundation/Date.h"
#include "Foundation/Decimal.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Audit/ScreenAudit.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "USER/STATISTICS/OVTradingStatisticsModel.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr const char* kPlaceholder = "--";

const OVApplicationThemeManager& theme() { return OVApplicationThemeManager::sharedManager(); }

ui::Color hex(const char* text) { return ui::Color::hexOr(text, ui::Color::black()); }

bool isAboveZero(const std::string& text) {
  const foundation::Decimal value = foundation::Decimal::parse(text);
  return !value.isNaN() && !value.isZero() && !value.isNegative();
}

// A vertical pair whose title holds the number and whose value holds the caption.
std::shared_ptr<OVTitleValueNewView> rankFigure(const std::string& number, const std::string& captionKey,
                                                ui::TextAlignment align) {
  auto pair = OVTitleValueView::initWithFrame<OVTitleValueNewView>({}, 1);
  pair->setSpacing(6);
  pair->titleLabel()->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
  pair->titleLabel()->setTextColor(theme().titleColor_new);
  pair->titleLabel()->setTextAlignment(align);
  pair->valueLabel()->setFont(ui::Font::systemFont(12));
  pair->valueLabel()->setTextColor(theme().subTitleColor_new_lighter);
  pair->valueLabel()->setTextAlignment(align);
  pair->valueLabel()->setNumberOfLines(2);
  pair->setTitle(number, OVLocalizedString(captionKey));
  return pair;
}

std::shared_ptr<OVTitleValueNewView> datePair(const std::string& titleKey) {
  auto pair = OVTitleValueView::initWithFrame<OVTitleValueNewView>({}, 1);
  pair->setSpacing(4);
  pair->titleLabel()->setFont(ui::Font::systemFont(12));
  pair->titleLabel()->setTextColor(theme().subTitleColor_new_lighter);
  pair->titleLabel()->setTextAlignment(ui::TextAlignment::Left);
  pair->valueLabel()->setFont(ui::Font::systemFont(13));
  pair->valueLabel()->setTextColor(theme().titleColor_new);
  pair->valueLabel()->setTextAlignment(ui::TextAlignment::Left);
  pair->setTitle(OVLocalizedString(titleKey), "0000/00/00");
  return pair;
}

// "<head> <part>" in the label's own style, the part in 13 points of `colour`.
ui::AttributedString headWithPart(const std::string& head, const std::string& part, const ui::Color& colour) {
  ui::AttributedString title(ov_stringWithFormat("%@%@%@", {head, " ", part}));
  ui::TextAttributes partStyle;
  partStyle.font = ui::Font::systemFont(13);
  partStyle.foregroundColor = colour;
  changeWithText(title, part, partStyle);
  return title;
}

ui::ViewPtr line(const ui::Color& colour) {
  auto view = std::make_shared<ui::View>();
  view->setBackgroundColor(colour);
  return view;
}

}  // namespace

std::shared_ptr<OVTradingStatisticsView> OVTradingStatisticsView::create() {
  auto view = std::make_shared<OVTradingStatisticsView>();
  view->p_setupViews();
  return view;
}

std::string OVTradingStatisticsView::shareOfProfitableTrades(const std::string& profitable, const std::string& total) {
  const foundation::Decimal count = foundation::Decimal::parse(total);
  const std::string ratio = !count.isNaN() && !count.isZero()
                                ? mx_decimalWithType(3, profitable, total).value_or("0")
                                : std::string("0");
  return mx_decimalWithType(2, ratio, "100", 2).value_or("0");
}

std::string OVTradingStatisticsView::cycleText(double seconds) {
  if (!(seconds > 0)) return kPlaceholder;
  return ov_durationText(std::llround(seconds));
}

void OVTradingStatisticsView::p_handleDays(int64_t count) {
  const std::string digits = ov_countText(count);
  ui::AttributedString text(OVLocalizedPlural("Days_Count", count));
  ui::TextAttributes small;
  small.font = ui::Font::systemFont(13, ui::FontWeight::Medium);
  // The words around the count are the unit, before it or after it as the language puts them.
  const std::string& whole = text.string();
  const size_t at = whole.find(digits);
  if (at == std::string::npos) {
    text.setAttributes({0, whole.size()}, small);
  } else {
    if (at > 0) text.setAttributes({0, at}, small);
    if (at + digits.size() < whole.size()) text.setAttributes({at + digits.size(), whole.size() - at - digits.size()}, small);
  }
  dayLabel->setAttributedText(text);
}

void OVTradingStatisticsView::p_setupViews() {
  const ui::Size screen = ui::Screen::mainScreen().size();
  shortSide_ = std::min(screen.width, screen.height);
  setBackgroundColor(hex("F6F6F6"));

  topBackgroudImageView = std::make_shared<ui::ImageView>();
  topBackgroudImageView->setBackgroundColor(hex("F6F6F6"));
  topBackgroudImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  topBackgroudImageView->setClipsToBounds(true);
  topBackgroudImageView->setUserInteractionEnabled(true);
  ui::setAuditExemptions(*topBackgroudImageView, ui::AuditMayShowNoPicture);  // a grey panel under the header, never a picture
  addSubview(topBackgroudImageView);
  const double s = shortSide_;
  ui::makeConstraints(*topBackgroudImageView, [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(0);
    make.width().equalTo(s);
    make.height().equalTo(320);
  });

  auto logo = std::make_shared<ui::ImageView>(ui::Image::named("icon_statistics_logo"));
  topBackgroudImageView->addSubview(logo);
  ui::makeConstraints(*logo, [](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{96, 90});
    make.top().equalTo(28);
    make.right().equalTo(-34);
  });
  clockImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_statistics_time"));
  topBackgroudImageView->addSubview(clockImageView);
  ui::makeConstraints(*clockImageView, [](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{16, 16});
    make.left().equalTo(22);
    make.top().equalTo(26);
  });
  welcomeLabel = labelWithText(ov_stringWithFormat(OVLocalizedString("Statistics_Title"), {OVCommon::appName()}),
                               ui::Font::systemFont(12), theme().subTitleColor_new, ui::TextAlignment::Left);
  // The line ends before the logo and wraps there, rather than running into the picture.
  welcomeLabel->setNumberOfLines(2);
  topBackgroudImageView->addSubview(welcomeLabel);
  auto clock = clockImageView;
  ui::makeConstraints(*welcomeLabel, [&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(ui::anchor(clock, ui::LayoutAttribute::CenterY));
    make.left().equalTo(ui::anchor(clock, ui::LayoutAttribute::Right)).offset(3);
    make.right().equalTo(ui::anchor(logo, ui::LayoutAttribute::Left)).offset(-6);
  });
  dayLabel = labelWithText("", ui::Font::systemFont(32, ui::FontWeight::Medium), theme().titleColor_new,
                           ui::TextAlignment::Left);
  p_handleDays(0);
  topBackgroudImageView->addSubview(dayLabel);
  ui::makeConstraints(*dayLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(25);
    make.top().equalTo(ui::anchor(clock, ui::LayoutAttribute::Bottom)).offset(12);
    make.height().equalTo(36);
  });
  registerTimeView = datePair("Statistics_Register_Time");
  firstProfitView = datePair("Statistics_First_Profit");
  topBackgroudImageView->addSubview(registerTimeView);
  topBackgroudImageView->addSubview(firstProfitView);
  auto day = dayLabel;
  auto registered = registerTimeView;
  ui::makeConstraints(*registerTimeView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(25);
    make.top().equalTo(ui::anchor(day, ui::LayoutAttribute::Bottom)).offset(15);
    make.width().equalTo(120);
  });
  ui::makeConstraints(*firstProfitView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(153);
    make.top().equalTo(ui::anchor(registered, ui::LayoutAttribute::Top));
    make.width().equalTo(120);
  });

  p_setupShapeView();
  p_setupProfitView();
  p_setupMasterView();
  p_layout();
}

void OVTradingStatisticsView::p_setupShapeView() {
  const double s = shortSide_;
  shapeView = std::make_shared<ui::View>(ui::Rect{{0, 0}, {s - 40, 160}});
  shapeView->setBackgroundColor(theme().backgroundColor);
  topBackgroudImageView->addSubview(shapeView);
  auto registered = registerTimeView;
  const ui::Size size = shapeView->frame().size;
  ui::makeConstraints(*shapeView, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(0);
    make.top().equalTo(ui::anchor(registered, ui::LayoutAttribute::Bottom)).offset(8);
    make.size().equalTo(size);
  });
  p_handleShape();

  struct Row {
    const char* title;
    std::string value;
  };
  const Row rows[] = {
      {"Statistics_Closed_Profit", ov_moneyText("0")},
      {"Statistics_Profit_Transcations", OVLocalizedPlural("Statistics_Count", 0) + " (" + ov_percentText("0") + ")"},
      // No figure is known before the answer: a made-up leverage would read as the account's.
      {"Statistics_Current_Leverage", kPlaceholder},
      {"Genius_Lots_Number", ov_lotsWithUnitText("0")},
      {"Statistics_Transcation_Cycles", std::string(kPlaceholder)},
  };
  auto config = std::make_shared<OVApplicationTitleValueViewConfig>();
  config->titleLabelWidhtPercent = 0.6;
  for (size_t i = 0; i < std::size(rows); ++i) {
    auto row = OVTitleValueView::initWithFrame<OVTitleValueView>({{20, 20 + 28.0 * i}, {s - 80, 28}}, 0, config);
    for (const auto& label : {row->titleLabel(), row->valueLabel()}) {
      label->setFont(ui::Font::systemFont(13));
      label->setTextColor(theme().titleColor_new);
    }
    row->titleLabel()->setTextAlignment(ui::TextAlignment::Left);
    row->valueLabel()->setTextAlignment(ui::TextAlignment::Right);
    row->setTitle(OVLocalizedString(rows[i].title), rows[i].value);
    shapeView->addSubview(row);
    views.push_back(row);
  }
}

void OVTradingStatisticsView::p_handleShape() {
  const double w = shapeView->frame().width(), h = shapeView->frame().height(), r = 8;
  ui::Path path;
  path.moveTo({r, 10});
  path.lineTo({w / 2 - 10, 10});
  path.lineTo({w / 2, 0});
  path.lineTo({w / 2 + 10, 10});
  path.lineTo({w - r, 10});
  path.arc({w - r, 10 + r}, r, -kPi / 2, 0, true);
  path.lineTo({w, h - r});
  path.arc({w - r, h - r}, r, 0, kPi / 2, true);
  path.lineTo({r, h});
  path.arc({r, h - r}, r, kPi / 2, kPi, true);
  path.lineTo({0, 10 + r});
  path.arc({r, 10 + r}, r, kPi, 3 * kPi / 2, true);
  path.close();
  auto mask = std::make_shared<ui::ShapeLayer>();
  mask->setPath(path);
  shapeView->setMaskLayer(mask);
}

void OVTradingStatisticsView::p_setRankText(const std::string& rank, const ui::Color& colour) {
  ui::AttributedString text(ov_stringWithFormat(OVLocalizedString("Ranking_Now"), {rank}));
  ui::TextAttributes marked;
  marked.foregroundColor = colour;
  changeWithText(text, rank, marked);
  profitCurrentRankLabel->setAttributedText(text);
}

void OVTradingStatisticsView::p_setupProfitView() {
  const double s = shortSide_;
  profitRankContainer = std::make_shared<ui::View>();
  profitRankContainer->setBackgroundColor(theme().backgroundColor);
  profitRankContainer->setCornerRadius(6);
  addSubview(profitRankContainer);

  const std::string today = ov_dateText(foundation::Date::now(), OVDateShown::day);
  const ui::AttributedString title =
      headWithPart(OVLocalizedString("Home_Profit_Rank"), today, theme().subTitleColor_new_lighter);
  profitRankLabel = labelWithText("", ui::Font::systemFont(15, ui::FontWeight::Medium), theme().titleColor_new,
                                  ui::TextAlignment::Left);
  profitRankLabel->setAttributedText(title);
  profitRankContainer->addSubview(profitRankLabel);
  ui::makeConstraints(*profitRankLabel, [](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.top().equalTo(12);
    make.right().equalTo(-15);
  });
  profitRankLine = line(theme().separatorColor_new);
  profitRankContainer->addSubview(profitRankLine);
  auto label = profitRankLabel;
  const double hairline = theme().separatorHeight;
  ui::makeConstraints(*profitRankLine, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(label);
    make.height().equalTo(hairline);
    make.top().equalTo(ui::anchor(label, ui::LayoutAttribute::Bottom)).offset(10);
  });

  closeCountView = rankFigure("0", "Genius_Close_Number", ui::TextAlignment::Left);
  lotsView = rankFigure("0", "Genius_Lots_Number", ui::TextAlignment::Center);
  profitView = rankFigure("+$0", "Profit_Value", ui::TextAlignment::Right);
  const double w = (s - 40 - 50 - 30) / 3;
  auto separator = profitRankLine;
  for (const auto& pair : {closeCountView, lotsView, profitView}) {
    profitRankContainer->addSubview(pair);
    ui::makeConstraints(*pair, [&](ui::ConstraintMaker& make) {
      make.width().equalTo(w);
      make.top().equalTo(ui::anchor(separator, ui::LayoutAttribute::Bottom)).offset(13);
      if (pair == closeCountView) make.left().equalTo(25);
      if (pair == lotsView) make.centerX().equalTo(0);
      if (pair == profitView) make.right().equalTo(-25);
    });
  }

  profitCurrentRankLabel = OVEdgeLabel::ov_createEdgeLabelWith({0, 10, 0, 82}, "", theme().titleColor_new,
                                                               ui::Font::systemFont(13), ui::TextAlignment::Left);
  profitCurrentRankLabel->setBackgroundColor(hex("FFF9DF"));
  profitCurrentRankLabel->setCornerRadius(4);
  profitCurrentRankLabel->setClipsToBounds(true);
  profitCurrentRankLabel->setUserInteractionEnabled(true);
  p_setRankText("0", hex("2A54FF"));
  profitRankContainer->addSubview(profitCurrentRankLabel);
  auto count = closeCountView;
  ui::makeConstraints(*profitCurrentRankLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.centerX().equalTo(0);
    make.height().equalTo(28);
    make.top().equalTo(ui::anchor(count, ui::LayoutAttribute::Bottom)).offset(13);
    make.bottom().equalTo(-15);
  });
  profitCheckButton = ov_buttonInitWithTitle(OVLocalizedString("Bonus_Btn_Examine"), theme().themeTextColor,
                                             ui::Font::systemFont(13), [](ui::Button&) {
                                               OVRouter::openURLString("vuvuz://orv/app/master/ranking");
                                             });
  profitCheckButton->setBackgroundColor(theme().mainColor);
  profitCheckButton->setCornerRadius(4);
  profitCurrentRankLabel->addSubview(profitCheckButton);
  ui::makeConstraints(*profitCheckButton, [](ui::ConstraintMaker& make) {
    make.right().top().bottom().equalTo(0);
    make.width().equalTo(72);
  });
}

void OVTradingStatisticsView::p_setMasterTitle(const std::string& period) {
  masterLabel->setAttributedText(headWithPart(OVLocalizedString("Home_Genius_Rank"), period, theme().subTitleColor_new));
}

void OVTradingStatisticsView::p_setupMasterView() {
  const double s = shortSide_;
  masterContainer = std::make_shared<ui::View>();
  masterContainer->setBackgroundColor(theme().backgroundColor);
  masterContainer->setCornerRadius(6);
  addSubview(masterContainer);

  masterLabel = labelWithText("", ui::Font::systemFont(15, ui::FontWeight::Medium), theme().titleColor_new,
                              ui::TextAlignment::Left);
  // Beside the week and month switch a long title with its period ("Weg zum Master 11/14 – 11/20")
  // shrinks before it is cut.
  masterLabel->setAdjustsFontSizeToFitWidth(true);
  masterLabel->setMinimumScaleFactor(0.75);
  // No period is known before the records: a made-up one would read as this week's.
  p_setMasterTitle(kPlaceholder);
  masterContainer->addSubview(masterLabel);

  auto weak = foundation::weakSelf(this);
  auto switchButton = [&](const char* key, bool month) {
    auto button = ov_buttonInitWithTitle(OVLocalizedString(key), theme().subTitleColor_new_lighter,
                                         ui::Font::systemFont(12), [weak, month](ui::Button&) {
                                           auto self = weak.lock();
                                           if (!self) return;
                                           self->masterMonthButton->setSelected(month);
                                           self->masterWeekButton->setSelected(!month);
                                           self->isMonth = month;
                                           self->p_handleMaster();
                                         });
    button->setTitleColor(theme().titleColor, ui::ControlStateSelected);
    masterContainer->addSubview(button);
    return button;
  };
  masterWeekButton = switchButton("Weekly", false);
  masterMonthButton = switchButton("Monthly", true);
  masterWeekButton->setSelected(true);
  masterLine_v = line(theme().separatorColor_new);
  masterContainer->addSubview(masterLine_v);

  auto title = masterLabel;
  auto month = masterMonthButton;
  auto divider = masterLine_v;
  auto week = masterWeekButton;
  ui::makeConstraints(*masterMonthButton, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(-15);
    make.centerY().equalTo(ui::anchor(title, ui::LayoutAttribute::CenterY));
  });
  const double hairline = theme().separatorHeight;
  ui::makeConstraints(*masterLine_v, [&](ui::ConstraintMaker& make) {
    make.width().equalTo(hairline);
    make.height().equalTo(12);
    make.right().equalTo(ui::anchor(month, ui::LayoutAttribute::Left)).offset(-10);
    make.centerY().equalTo(ui::anchor(title, ui::LayoutAttribute::CenterY));
  });
  ui::makeConstraints(*masterWeekButton, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(ui::anchor(divider, ui::LayoutAttribute::Left)).offset(-10);
    make.centerY().equalTo(ui::anchor(title, ui::LayoutAttribute::CenterY));
  });
  ui::makeConstraints(*masterLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.top().equalTo(12);
    make.right().lessThanOrEqualTo(ui::anchor(week, ui::LayoutAttribute::Left)).offset(-15);
  });

  masterLine1 = line(theme().separatorColor_new);
  masterContainer->addSubview(masterLine1);
  ui::makeConstraints(*masterLine1, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.right().equalTo(-15);
    make.height().equalTo(hairline);
    make.top().equalTo(ui::anchor(title, ui::LayoutAttribute::Bottom)).offset(8);
  });

  for (int i = 0; i < 4; ++i) {
    auto box = OVMasterTranscationDataNewCellView::initWithFrame({{0, 47.5 + 40.0 * i}, {s - 30, 40}});
    box->titleL->setFont(ui::Font::systemFont(13));
    box->titleL->setTextColor(theme().titleColor_new);
    for (const auto& desc : {box->descL0, box->descL1}) {
      desc->setFont(ui::Font::systemFont(13));
      desc->setTextColor(theme().subTitleColor_new_lighter);
    }
    box->descL0->setTextAlignment(ui::TextAlignment::Center);
    if (i == 3) box->setDashHidden(true);
    masterContainer->addSubview(box);
    cellViews.push_back(box);
  }

  masterLine2 = line(theme().separatorColor_new);
  masterContainer->addSubview(masterLine2);
  ui::makeConstraints(*masterLine2, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.right().equalTo(-15);
    make.height().equalTo(hairline);
    make.bottom().equalTo(-37);
  });

  masterCheckButton = ov_buttonInitWithTitle(OVLocalizedString("Bonus_Btn_Examine"), theme().titleColor,
                                             ui::Font::systemFont(12), [](ui::Button&) {
                                               OVRouter::openURLString("vuvuz://orv/app/master/ranking?type=master");
                                             });
  masterCheckButton->setImage(ui::Image::named("icon_in_theme"));
  masterCheckButton->sizeToFit();
  masterCheckButton->layoutIfNeeded();
  mx_horizontalCenterTitleAndImage(*masterCheckButton, 3);
  masterContainer->addSubview(masterCheckButton);
  const double checkWidth = masterCheckButton->frame().width() + 3;
  ui::makeConstraints(*masterCheckButton, [&](ui::ConstraintMaker& make) {
    make.height().equalTo(16);
    make.width().equalTo(checkWidth);
    make.centerX().equalTo(0);
    make.bottom().equalTo(-10);
  });
}

void OVTradingStatisticsView::p_layout() {
  const double pad = theme().xPadding;
  auto top = topBackgroudImageView;
  auto profitBlock = profitRankContainer;
  ui::makeConstraints(*profitRankContainer, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(top, ui::LayoutAttribute::Bottom)).offset(15);
    make.left().equalTo(pad);
    make.right().equalTo(-pad);
  });
  ui::makeConstraints(*masterContainer, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(profitBlock, ui::LayoutAttribute::Bottom)).offset(15);
    make.left().equalTo(pad);
    make.right().equalTo(-pad);
    make.height().equalTo(253);
    make.bottom().equalTo(-20);
  });
  setFrame({{0, 0}, {shortSide_, ui::fittingHeight(*this, shortSide_).value_or(0)}});
}

void OVTradingStatisticsView::handle(std::shared_ptr<OVTradingStatisticsModel> model,
                                     std::vector<std::shared_ptr<OVMasterRecordModel>> records) {
  model_ = std::move(model);
  records_ = std::move(records);
  if (const auto& m = model_) {
    p_handleDays(m->registerDay);
    registerTimeView->valueLabel()->setText(ov_dateTextFromMilliseconds(m->registerTime, OVDateShown::day));
    firstProfitView->valueLabel()->setText(m->firstProfitTime != 0 ? ov_dateTextFromMilliseconds(m->firstProfitTime, OVDateShown::day)
                                                                   : std::string(kPlaceholder));
    const std::string share = shareOfProfitableTrades(m->profitTradeCount, m->tradeCount);
    const std::string values[] = {
        ov_profitText(m->closeProfitLoss),
        (m->profitTradeCount.empty() ? std::string("0") : m->profitTradeCount) + " (" + ov_percentText(share) + ")",
        "1:" + std::to_string(m->leverage),
        m->openVolume ? ov_lotsWithUnitText(*m->openVolume) : std::string(kPlaceholder),
        cycleText(m->tradeCycle),
    };
    for (size_t i = 0; i < views.size(); ++i) views[i]->valueLabel()->setText(values[i]);

    const auto& entry = m->u_profitRankingInfo();
    closeCountView->titleLabel()->setText(ov_countText(entry ? entry->closeCount : 0));
    lotsView->titleLabel()->setText(ov_lotsText(double(entry ? entry->tradeVolume : 0.0f)));
    profitView->titleLabel()->setText(ov_profitText(entry ? std::optional<std::string_view>(entry->profit) : std::nullopt));
    p_setRankText(ov_countText(entry ? entry->ranking : 0), theme().mainTextColorOn(hex("FFF9DF")));
  }
  p_handleMaster();
}

void OVTradingStatisticsView::p_handleMaster() {
  if (records_.size() != 2) return;
  const auto& record = records_[isMonth ? 1 : 0];
  auto dayOf = [](const std::string& ms) { return foundation::Date(std::strtod(ms.c_str(), nullptr) / 1000); };
  p_setMasterTitle(ov_dayRangeText(dayOf(record->startTime), dayOf(record->endTime)));

  const ui::Color done = OVApplicationThemeManager::textToneOn(hex("FF902A"), ui::Color::white(1));
  const ui::Color needed = theme().subTitleColor_new_lighter;
  struct Box {
    const char* title;
    std::string reached;
    bool stillNeeded;
    std::string remain;
  };
  const Box boxes[] = {
      {"Genius_Close_Number",
       OVLocalizedPlural("Statistics_Count", static_cast<int64_t>(record->closeCount)),
       record->surplusCloseCount > 0,
       ov_stringWithFormat(OVLocalizedString("Genius_Close_Number_Remain_Text"),
                           {ov_countText(record->surplusCloseCount)})},
      {"Genius_Lots_Number", ov_lotsWithUnitText(record->volume),
       isAboveZero(record->surplusVolume),
       ov_stringWithFormat(OVLocalizedString("Genius_Lots_Number_Remain_Text"), {ov_lotsText(record->surplusVolume)})},
      {"Position_Profit", OVMarketsUtil::currencyString(record->profitLoss), isAboveZero(record->surplusProfitLoss),
       ov_stringWithFormat(OVLocalizedString("Genius_Profit_Rate_Remain_Text"),
                           {OVMarketsUtil::currencyString(record->surplusProfitLoss)})},
      {"Genius_Profit_Rate", ov_percentText(record->profitRate), isAboveZero(record->surplusProfitRate),
       ov_stringWithFormat(OVLocalizedString("Genius_Profit_Rate_Remain_Text"), {ov_percentText(record->surplusProfitRate)})},
  };
  for (size_t i = 0; i < cellViews.size() && i < std::size(boxes); ++i) {
    const auto& box = cellViews[i];
    box->titleL->setText(OVLocalizedString(boxes[i].title));
    box->descL0->setText(boxes[i].reached);
    box->descL1->setText(boxes[i].stillNeeded ? boxes[i].remain : OVLocalizedString("Deposit_H5_Complete"));
    box->descL1->setTextColor(boxes[i].stillNeeded ? needed : done);
  }
}
