// The crypto deposit cells: the network row's texts and the receiving address as QR code and text
// (save only once the code exists, copy puts exactly the address).
#include "TOPUP/VW/OVApplicationUSDTListTableViewCell.h"
#include "TOPUP/VW/OVApplicationUSDTReceiverTableViewCell.h"

#include "Foundation/RunLoop.h"
#include "Photos/PhotoLibrary.h"
#include "TOPUP/ML/OVApplicationPathwayModel.h"
#include "UIKit/Text/Pasteboard.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/QRCodeReader.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

template <class Cell>
std::shared_ptr<Cell> makeCell() {
  auto cell = ui::ReusableView::create<Cell>(ui::TableViewCellStyle::Default, Cell::cellID());
  cell->setFrame({{0, 0}, {375, 300}});
  cell->layoutIfNeeded();
  return cell;
}

std::optional<std::string> hudMessage(ui::View& view) {
  auto hud = ui::ProgressHUD::forView(view);
  if (!hud || hud->mode() != ui::ProgressHUD::Mode::Text) return std::nullopt;
  return hud->label()->text();
}

class CryptoCells : public ::testing::Test {
 protected:
  CryptoCells() {
    OVSetLocalizedStringsStandIn({{"WithDraw_Limit", "WithDraw_Limit"}});
    photos::PhotoLibrary::reset();
    ui::Pasteboard::generalPasteboard().clear();
  }
  ~CryptoCells() override {
    OVSetLocalizedStringsStandIn({});
    photos::PhotoLibrary::reset();
  }
  static void drain() { foundation::RunLoop::main().runFor(0.01); }
};

TEST_F(CryptoCells, NetworkRowReadsLimitsAndFee) {
  struct Case { const char* min; const char* max; const char* commission; const char* limits; const char* fee; };
  const Case cases[] = {
      {"10", "5000", "1.5", "WithDraw_Limit $10.00 – $5,000.00", "1.50%"},
      {"", "", "", "WithDraw_Limit --", "0.00%"},
      {"20", "100000", "0", "WithDraw_Limit $20.00 – $100,000.00", "0.00%"},
  };
  for (const Case& c : cases) {
    auto network = std::make_shared<OVApplicationPathwayModel>();
    network->name = "USDT-TRC20";
    network->limitMinMoney = c.min;
    network->limitMaxMoney = c.max;
    network->commission = c.commission;
    auto row = makeCell<OVApplicationUSDTListTableViewCell>();
    row->setChannelModel(network);
    EXPECT_EQ(row->titleLabel->text(), "USDT-TRC20");
    EXPECT_EQ(row->markLabel->text(), c.limits);
    EXPECT_EQ(row->infoLabel->text(), c.fee);
  }
  auto unavailable = makeCell<OVApplicationUSDTUnAvaiableListTableViewCell>();
  EXPECT_EQ(unavailable->badgeLabel->text(), "!");
  EXPECT_FALSE(unavailable->dotImageView) << "declared, never made";
}

TEST_F(CryptoCells, TheCodeIsTheBareAddressAndSaveWaitsForIt) {
  const std::string address = "TQ7dEmoAddr9xW3pLk2VfN8sRtY6uHjC4b";
  auto cell = makeCell<OVApplicationUSDTReceiverTableViewCell>();
  EXPECT_FALSE(cell->saveButton->isEnabled()) << "nothing to save yet";
  cell->p_onSaveAction();
  drain();
  EXPECT_TRUE(photos::PhotoLibrary::savedImages().empty());
  cell->p_onCopytAction();
  EXPECT_FALSE(ui::Pasteboard::generalPasteboard().string()) << "no address, nothing copied";
  EXPECT_FALSE(hudMessage(*cell));

  cell->updateTxtId(address);
  ASSERT_TRUE(cell->aImageView->image());
  EXPECT_TRUE(cell->saveButton->isEnabled());
  EXPECT_EQ(testsupport::decodedQRCodes(cell->aImageView->image()), std::vector<std::string>{address});
  EXPECT_EQ(cell->addresLabel->text(), address);

  cell->p_onCopytAction();
  EXPECT_EQ(ui::Pasteboard::generalPasteboard().string(), address);
  EXPECT_EQ(hudMessage(*cell), OVLocalizedString("Msg_CopySuccess"));

  cell->p_onSaveAction();
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([] { return !photos::PhotoLibrary::savedImages().empty(); }, 5));
  EXPECT_TRUE(testsupport::samePixels(photos::PhotoLibrary::savedImages().back(), cell->aImageView->image()));
  drain();
  EXPECT_EQ(hudMessage(*cell), OVLocalizedString("Share_Save_Success"));

  photos::PhotoLibrary::setFailure("Access to photos was refused");
  cell->p_onSaveAction();
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return hudMessage(*cell) == "Access to photos was refused"; }, 5));
}

}  // namespace
