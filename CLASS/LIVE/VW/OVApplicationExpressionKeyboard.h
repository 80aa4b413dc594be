#pragma once
// The live room's own input panel, shown instead of the system keyboard: a grid of the system
// emoji, which it types into its text field, or of the 27 custom expressions, each of which it
// sends at once as a message of its own; a type bar at its foot, and a delete and a send key.
// One per process, made on first use and kept; the room's input bar gives it the field to type
// into (held weakly) and the sender. Main thread only.

#include "LIVE/VW/OVApplicationExpressionCells.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/CollectionViewProtocols.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/TextField.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class OVApplicationExpressionKeyboard : public ui::View,
                                        public ui::CollectionViewDataSource,
                                        public ui::CollectionViewDelegateFlowLayout {
 public:
  using MessageBlock = std::function<void(const std::string&)>;

  static const std::shared_ptr<OVApplicationExpressionKeyboard>& keyboard();
  OVApplicationExpressionKeyboard(const OVApplicationExpressionKeyboard&) = delete;
  OVApplicationExpressionKeyboard& operator=(const OVApplicationExpressionKeyboard&) = delete;

  // The grid's spacing between items on a screen whose shorter side is `shorterSide`: seven
  // columns between the 15-point insets.
  static double itemSpacing(double shorterSide);

  std::weak_ptr<ui::TextField> inputResponder;
  MessageBlock messageBlock;

  // Choosing on the type bar, and the cells' and keys' actions, as a touch runs them ---
  void selectType(std::size_t index);
  void selectExpression(std::size_t index);
  void deleteKey();
  void sendKey();

  // State ---
  std::vector<std::string> emojis;
  std::vector<std::string> customExpressions_1;
  std::vector<std::string> customExpressions_1_code;
  std::vector<std::shared_ptr<OVApplicationExpressionTypeModel>> expressionTypes;
  std::shared_ptr<OVApplicationExpressionTypeModel> currentModel;
  std::shared_ptr<ui::CollectionView> expressCollection, expressTypeCollection;
  ui::ViewPtr buttonContainer;
  std::shared_ptr<ui::Button> deleteB, sendB;

  // The grids' data source and delegate ---
  int64_t numberOfItemsInSection(ui::CollectionView& view, int64_t section) override;
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView& view, const ui::IndexPath& path) override;
  void didSelectItemAtIndexPath(ui::CollectionView& view, const ui::IndexPath& path) override;

 private:
  OVApplicationExpressionKeyboard();
  void p_setupViews();
  // The field to type into, editing when it can be.
  std::shared_ptr<ui::TextField> p_typingField();
};
