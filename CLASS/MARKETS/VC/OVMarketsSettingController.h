#pragma once
// The quote display settings screen: row style (four tiles), rise and fall colour scheme, price
// flash and the positions under quote rows, edited as a working copy that Save writes; below the
// style tiles the custom-style panel, whose switches store at once. Pushed by the Markets tab and
// the first-run guide; main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/CollectionViewProtocols.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Button;
}

class OVMarketsSettingController : public OVApplicationBaseViewController,
                                   public ui::CollectionViewDataSource,
                                   public ui::CollectionViewDelegateFlowLayout {
 public:
  void viewDidLoad() override;
  bool zud_navigationShadowImageHidden() const override { return false; }

  void p_config();
  void p_handleSaveEnabled();
  void p_saveAction();
  // The style tile of a stored list style, and the stored style of a tile; outside 0-3 is classic.
  static int64_t styleIndexForListStyle(uint64_t listStyle);
  static uint64_t listStyleForStyleIndex(int64_t styleIndex);

  // Collection ---
  int64_t numberOfSectionsInCollectionView(ui::CollectionView&) override { return int64_t(dataSource.size()); }
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t section) override;
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView& c, const ui::IndexPath& path) override;
  std::shared_ptr<ui::CollectionReusableView> viewForSupplementaryElementOfKind(ui::CollectionView& c, const std::string& kind,
                                                                               const ui::IndexPath& path) override;
  void didSelectItemAtIndexPath(ui::CollectionView& c, const ui::IndexPath& path) override;
  std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&, const ui::IndexPath&) override;
  std::optional<ui::EdgeInsets> insetForSectionAtIndex(ui::CollectionView&, ui::CollectionViewLayout&, int64_t) override;
  std::optional<double> minimumLineSpacingForSectionAtIndex(ui::CollectionView&, ui::CollectionViewLayout&, int64_t) override {
    return 10;
  }
  std::optional<double> minimumInteritemSpacingForSectionAtIndex(ui::CollectionView&, ui::CollectionViewLayout&, int64_t) override {
    return 10;
  }
  std::optional<ui::Size> referenceSizeForHeaderInSection(ui::CollectionView&, ui::CollectionViewLayout&, int64_t) override;

  std::shared_ptr<ui::CollectionView> collection;
  std::shared_ptr<ui::Button> saveButton;
  int64_t riseFallIndex = 0;
  int64_t styleIndex = 3;
  bool shining = true;
  bool showPosition = true;
  std::vector<std::map<std::string, std::string>> styleConfig;
  std::vector<int64_t> dataSource;

 private:
  int64_t kindOf(int64_t section) const;
  struct Changes {
    bool colour, shining, position, style;
  };
  Changes p_changes() const;
};
