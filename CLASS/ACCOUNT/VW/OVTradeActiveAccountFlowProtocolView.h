#pragma once
// Page 2 of the live-account opening flow: the broker's eight legal documents as links (a tap
// opens the document in the in-app browser over the flow), Cancel (the flow asks whether to
// quit) and Accept, which records on this device that the signed-in user accepted them before
// the flow moves on. The record only lets a later opening skip this page; the back end keeps its
// own. Owned by the flow; main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class OVTradeActiveAccountFlowProtocolView : public ui::View {
 public:
  static std::shared_ptr<OVTradeActiveAccountFlowProtocolView> create();
  OVTradeActiveAccountFlowProtocolView() = default;
  OVTradeActiveAccountFlowProtocolView(const OVTradeActiveAccountFlowProtocolView&) = delete;
  OVTradeActiveAccountFlowProtocolView& operator=(const OVTradeActiveAccountFlowProtocolView&) = delete;

  // Whether the signed-in user accepted the agreements on this device ("kAcceptProtocolsKey_<id>").
  static bool hasAccepted();

  std::function<void()> block;
  std::function<void()> cancelBlock;

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> descLabel;
  std::shared_ptr<ui::TableView> table;
  std::shared_ptr<ui::LinkLabel> protocolLabel;
  std::shared_ptr<ui::Label> bottomLabel;
  std::shared_ptr<ui::Button> cancelButton;
  std::shared_ptr<ui::Button> acceptButton;

  // Each document's localised title and address, in the fixed order; built on first use.
  const std::vector<std::pair<std::string, std::string>>& dataSource();

  // Actions ---
  void p_cancelAction();
  // Stores and flushes the acceptance first, then tells the owner.
  void p_acceptAction();
  // Opens the tapped document in the in-app browser on the stack of the screen on top.
  void p_onLinkTap(const ui::TextLink& link);

 private:
  void p_setupViews();
  ui::ViewPtr p_makeHeader(double width);
  ui::ViewPtr p_makeFooter(double width);

  std::vector<std::pair<std::string, std::string>> dataSource_;
};
