#pragma once
// The bottom sheet of the calendar filter: the categories as chips in a country and an importance
// section; a chip tap changes the bar's shared model at once ("all" and specific categories
// exclude each other within a section); Confirm posts the chosen codes in list order, Reset clears
// every chip and posts empty texts, Cancel closes without posting. Held by the popup list while
// shown; main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "IDEALS/CALENDAR/ML/OVApplicationFCFilterModel.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/CollectionViewProtocols.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <memory>
#include <string>

class OVApplicationFCFilterSheetView : public OVBasePopup,
                                       public ui::CollectionViewDataSource,
                                       public ui::CollectionViewDelegateFlowLayout {
 public:
  static constexpr int64_t kSectionTitleTag = 1001;
  // The sheet with the shortest chip list, and that list: a longer one makes the sheet taller, up to
  // kTopGap under the screen's top.
  static constexpr double kHeight = 440, kListHeight = 320, kTopGap = 88;

  static std::shared_ptr<OVApplicationFCFilterSheetView> viewWithModel(std::shared_ptr<OVApplicationFCFilterDataModel> model);
  double widthAdaptePercent() const override { return 1; }

  void p_setupViews();
  // Posts the chosen codes and closes.
  void p_updateFilter();
  void p_reset();
  // The codes of the chosen entries of a section, in list order, joined by ",".
  std::string p_codesOfSection(std::size_t section) const;

  // Collection ---
  int64_t numberOfSectionsInCollectionView(ui::CollectionView&) override;
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t section) override;
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView& c, const ui::IndexPath& path) override;
  std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElementOfKind(ui::CollectionView& c,
                                                                               const std::string& kind,
                                                                               const ui::IndexPath& path) override;
  void didSelectItemAtIndexPath(ui::CollectionView& c, const ui::IndexPath& path) override;

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Button> cancelButton, resetButton, sureButton;
  std::shared_ptr<ui::CollectionView> collection;
  std::shared_ptr<OVApplicationFCFilterDataModel> model;
};
