#include "CHAT/VW/SEARCH/OVIMSearchHistoryHeader.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <gtest/gtest.h>

namespace {

TEST(SearchHistoryHeader, WithoutHistoryItSaysWhatGathersHereAndOffersNoDelete) {
  auto header = ui::ReusableView::create<OVIMSearchHistoryHeader>();
  for (const bool empty : {true, false, true}) {
    header->setHistoryEmpty(empty);
    EXPECT_EQ(header->titleLabel->text(),
              OVLocalizedString(empty ? "Message_Search_History_Empty" : "Message_Search_History"));
    EXPECT_EQ(header->deleteButton->isHidden(), empty);
  }
}

}  // namespace
