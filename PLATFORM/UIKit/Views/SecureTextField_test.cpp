#include "UIKit/Layout/Constraint.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/TextField.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// A password field goes through everything that may log (a conflicting layout included) and
// its text reaches neither the log nor the screen.
TEST(SecureTextField, TextNeverReachesTheLogOrThePixels) {
  const std::string secret = "Tr0ub4dor&3";
  testsupport::LogCapture log;
  auto root = std::make_shared<View>(Rect{0, 0, 300, 100});
  auto field = std::make_shared<TextField>();
  field->setSecureTextEntry(true);
  root->addSubview(field);
  makeConstraints(*field, [](ConstraintMaker& m) {
    m.left().equalTo(0);
    m.right().equalTo(200);
    m.width().equalTo(50);  // conflicts with left and right: the solver logs
    m.top().height().equalTo(30);
  });
  ASSERT_TRUE(field->beginEditing());
  for (char c : secret) field->insertText(std::string(1, c));
  field->deleteBackward();
  field->insertText("3");
  renderView(*root, 2);
  field->endEditing();
  EXPECT_EQ(field->text(), secret);
  EXPECT_TRUE(log.contains("conflict"));  // the log did run
  EXPECT_FALSE(log.contains(secret));
  EXPECT_EQ(field->displayedText().find(secret.substr(0, 3)), std::string::npos);
}

}  // namespace
}  // namespace ui
