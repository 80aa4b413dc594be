#include "ACCOUNT/VW/OVTradeActiveAccountFlowProtocolView.h"

#include "ACCOUNT/VW/OVFlowStepTitle.h"
#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Text/LinkLabel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/H5/OVH5.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/ROUTER/OVRouterInterceptor.h"
#include "UTIL/WEBVIEW/OVBrowerController.h"

namespace {
using A = ui::LayoutAttribute;

struct ProtocolDocument {
  const char* titleKey;
  const char* path;
};
constexpr ProtocolDocument kProtocolDocuments[] = {
    {"Open_Agreement_ClentAgreement", "/protocol/client.html"},
    {"Open_Agreement_Privacy", "/protocol/cookie.html"},
    {"Open_Agreement_TradeConditionNotice", "/protocol/conditions.html"},
    {"Open_Agreement_OrderExecutionPolicy", "/protocol/execution.html"},
    {"Open_Agreement_RiskDisclosureNotice", "/protocol/risk.html"},
    {"Open_Agreement_ConflictsInterestPolicy", "/protocol/conflicts.html"},
    {"Open_Agreement_TradeResponsiblyNotice", "/protocol/responsibly.html"},
    {"Open_Agreement_DeclarationClient", "/protocol/statement.html"},
};

ui::ViewPtr protocolSeparator() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(theme.separatorColor_new);
  return line;
}
}  // namespace

std::shared_ptr<OVTradeActiveAccountFlowProtocolView> OVTradeActiveAccountFlowProtocolView::create() {
  auto view = std::make_shared<OVTradeActiveAccountFlowProtocolView>();
  view->p_setupViews();
  return view;
}

bool OVTradeActiveAccountFlowProtocolView::hasAccepted() {
  return foundation::UserDefaults::standardUserDefaults().boolForKey(appendUserID(kAcceptProtocolsKey));
}

const std::vector<std::pair<std::string, std::string>>& OVTradeActiveAccountFlowProtocolView::dataSource() {
  if (dataSource_.empty()) {
    for (const auto& doc : kProtocolDocuments)
      dataSource_.emplace_back(OVLocalizedString(doc.titleKey), OVH5::legalPageUrl(doc.path));
  }
  return dataSource_;
}

void OVTradeActiveAccountFlowProtocolView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double w = OVBasePopup::shorterScreenSide();
  setBackgroundColor(theme.backgroundColor);

  table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::Plain);
  table->setBackgroundColor(theme.backgroundColor);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  addSubview(table);
  ui::makeConstraints(*table, [&](ui::ConstraintMaker& m) {
    m.top().left().right().equalTo(shared_from_this());
    m.bottom().equalTo(-QDLDeviceInfo::safeAreaTopAdapter(44));
  });
  table->setTableHeaderView(p_makeHeader(w));
  table->setTableFooterView(p_makeFooter(w));
}

ui::ViewPtr OVTradeActiveAccountFlowProtocolView::p_makeHeader(double w) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto header = std::make_shared<ui::View>();
  header->setBackgroundColor(theme.backgroundColor);

  titleLabel = ov_flowStepTitle(OVLocalizedString("Open_Agreement_Title"), theme.titleColor_new);
  titleLabel->setNumberOfLines(1);
  header->addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.right().equalTo(-20);
    m.top().equalTo(0);
    m.width().equalTo(w - 40);
  });

  descLabel = std::make_shared<ui::Label>();
  descLabel->setText(OVLocalizedString("Open_Agreement_SubTitle_1"));
  descLabel->setFont(ui::Font::systemFont(14));
  descLabel->setTextColor(theme.titleColor);
  descLabel->setTextAlignment(ui::TextAlignment::Left);
  descLabel->setNumberOfLines(0);
  header->addSubview(descLabel);
  ui::makeConstraints(*descLabel, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(titleLabel);
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(15);
  });

  auto line = protocolSeparator();
  header->addSubview(line);
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(titleLabel);
    m.height().equalTo(theme.separatorHeight);
    m.top().equalTo(ui::anchor(descLabel, A::Bottom)).offset(10);
  });

  protocolLabel = std::make_shared<ui::LinkLabel>();
  protocolLabel->setDetectsLinks(false);
  protocolLabel->setNumberOfLines(0);
  protocolLabel->setTextAlignment(ui::TextAlignment::Left);
  const ui::Color linkColor = OVApplicationThemeManager::textToneOn(ui::Color::hexOr("32C5FF", theme.mainColor), theme.backgroundColor);
  ui::TextAttributes style;
  style.font = ui::Font::systemFont(14, ui::FontWeight::Semibold);
  style.foregroundColor = linkColor;
  ui::ParagraphStyle paragraph;
  paragraph.alignment = ui::TextAlignment::Left;
  paragraph.lineSpacing = 12;
  style.paragraphStyle = paragraph;
  std::string text;
  std::vector<ui::TextLink> links;
  for (const auto& [title, address] : dataSource()) {
    // Each link covers the place its own title was appended, so a title repeated inside an
    // earlier one still opens its own document.
    links.push_back({address, {text.size(), title.size()}});
    text += title + "\n\n";
  }
  protocolLabel->setAttributedText(ui::AttributedString(text, style));
  ui::TextAttributes linkStyle;
  linkStyle.foregroundColor = linkColor;
  protocolLabel->setLinkAttributes(linkStyle);
  for (auto& link : links) protocolLabel->addLink(std::move(link.url), link.range);
  auto weak = foundation::weakSelf(this);
  protocolLabel->linkTapHandler = [weak](const ui::TextLink& link) {
    if (auto s = weak.lock()) s->p_onLinkTap(link);
  };
  header->addSubview(protocolLabel);
  ui::makeConstraints(*protocolLabel, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(titleLabel);
    m.top().equalTo(ui::anchor(line, A::Bottom)).offset(15);
    m.bottom().equalTo(-15);
  });

  header->setFrame({{0, 0}, {w, ui::fittingHeight(*header, w).value_or(0)}});
  return header;
}

ui::ViewPtr OVTradeActiveAccountFlowProtocolView::p_makeFooter(double w) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto footer = std::make_shared<ui::View>();
  footer->setBackgroundColor(theme.backgroundColor);
  auto weak = foundation::weakSelf(this);

  auto line = protocolSeparator();
  footer->addSubview(line);
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(0);
    m.left().equalTo(20);
    m.right().equalTo(-20);
    m.width().equalTo(w - 40);
    m.height().equalTo(theme.separatorHeight);
  });

  bottomLabel = std::make_shared<ui::Label>();
  bottomLabel->setText(OVLocalizedString("Open_Agreement_SubTitle_2"));
  bottomLabel->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
  bottomLabel->setTextColor(theme.subTitleColor);
  bottomLabel->setTextAlignment(ui::TextAlignment::Left);
  bottomLabel->setNumberOfLines(0);
  footer->addSubview(bottomLabel);
  ui::makeConstraints(*bottomLabel, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(line);
    m.top().equalTo(ui::anchor(line, A::Bottom)).offset(12);
  });

  cancelButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Cancel"), theme.subTitleColor_new_lighter,
                                        ui::Font::systemFont(16, ui::FontWeight::Semibold), [weak](ui::Button&) {
                                          if (auto s = weak.lock()) s->p_cancelAction();
                                        });
  cancelButton->setBackgroundColor(ui::Color::hexOr("F5F5F5", theme.backgroundColor));
  cancelButton->setCornerRadius(4);
  cancelButton->setAccessibilityIdentifier("cancel");
  footer->addSubview(cancelButton);
  ui::makeConstraints(*cancelButton, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.width().equalTo(120);
    m.height().equalTo(44);
    m.top().equalTo(ui::anchor(bottomLabel, A::Bottom)).offset(20);
  });

  acceptButton = plainStyle(OVLocalizedString("Btn_Accept"));
  acceptButton->setAccessibilityIdentifier("accept");
  ov_addEvent(*acceptButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto s = weak.lock()) s->p_acceptAction();
  });
  footer->addSubview(acceptButton);
  ui::makeConstraints(*acceptButton, [&](ui::ConstraintMaker& m) {
    m.top().height().equalTo(cancelButton);
    m.left().equalTo(ui::anchor(cancelButton, A::Right)).offset(15);
    m.right().equalTo(-20);
    m.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(0));
  });

  footer->setFrame({{0, 0}, {w, ui::fittingHeight(*footer, w).value_or(0)}});
  return footer;
}

void OVTradeActiveAccountFlowProtocolView::p_cancelAction() {
  if (cancelBlock) cancelBlock();
}

void OVTradeActiveAccountFlowProtocolView::p_acceptAction() {
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  defaults.setBool(true, appendUserID(kAcceptProtocolsKey));
  defaults.synchronize();
  if (block) block();
}

void OVTradeActiveAccountFlowProtocolView::p_onLinkTap(const ui::TextLink& link) {
  if (link.url.empty()) return;
  auto top = OVCommon::currentViewController();
  auto* navigation = top ? top->navigationController() : nullptr;
  if (!navigation) return;
  auto browser = OVBrowerController::initWithURL(link.url, "");
  browser->setHidesBottomBarWhenPushed(true);
  navigation->pushViewController(browser, true);
}
