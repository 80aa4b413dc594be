// The search field row: its blocks, and that a row that may not be edited only reports the tap.
#include "ADVISORY/VW/OVAdvisorySearchView.h"

#include <gtest/gtest.h>

namespace {

TEST(OVAdvisorySearchView, EditsTapsAndReturnReachTheBlocks) {
  auto row = OVAdvisorySearchView::init();
  EXPECT_EQ(row->frame().size.height, 57);
  EXPECT_EQ(row->field->frame(), (ui::Rect{{15, 15}, {row->frame().size.width - 30, 34}}));
  std::vector<std::string> edits;
  int begins = 0, returns = 0;
  row->block = [&](const std::string& text) { edits.push_back(text); };
  row->beginEditBlock = [&] { ++begins; };
  row->setReturnBlock([&] { ++returns; });

  EXPECT_TRUE(row->field->beginEditing());
  row->field->insertText("De");
  row->field->insertText("sk");
  row->field->returnKey();
  EXPECT_EQ(edits, (std::vector<std::string>{"De", "Desk"}));
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(returns, 1);
  row->field->endEditing();

  row->canEdit = false;
  EXPECT_FALSE(row->field->beginEditing()) << "not editable: the tap is only reported";
  EXPECT_EQ(begins, 2);
}

}  // namespace
