#pragma once
// A fired price alert as its notification's "jsonParam" tells it: the Bid and Ask at firing, the
// alert's side, condition and target, the firing time (milliseconds since 1970, UTC) and the
// symbol, with the popup's content text built on first read. A plain value owned by the popup;
// main thread.

#include "MARKETS/OTHER/OVMaketsWarningManager.h"
#include "NETWORK/OVApplicationBaseModel.h"
#include "UIKit/Text/AttributedString.h"

#include <optional>
#include <string>

struct OVMarketsWarningNotificationModel : OVApplicationBaseModel {
  std::string bidPrice;
  std::string askPrice;
  std::string direction;
  std::string compareOperator;
  std::string price;
  double time = 0;
  std::string symbolCode;

  OVMarketsWarningDirectionType u_direction() const;
  OVMarketsWarningCompareType u_compareOperator() const;
  // Bid, Ask and target are prices (ov_isReceivedPrice: numbers above zero): a notification's
  // text is shown only then.
  bool u_figuresAreNumbers() const;
  // Bid and Ask, the condition with the target, the local "MM-dd HH:mm" of the firing; kept.
  const ui::AttributedString& u_attr();
  void setU_attr(ui::AttributedString attr) { attr_ = std::move(attr); }

 private:
  std::optional<ui::AttributedString> attr_;
};

BOOST_DESCRIBE_STRUCT(OVMarketsWarningNotificationModel, (OVApplicationBaseModel),
                      (bidPrice, askPrice, direction, compareOperator, price, time, symbolCode))
