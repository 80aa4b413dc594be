#pragma once
// A scroll view whose cells and supplementary views sit where its layout says: asks its data
// source for items and views, shows only the elements in the viewport and parks the others for
// reuse, keeps the content size from the layout, and handles selection, reloads and batch
// updates of items and sections. The collection view owns its layout and the views it shows;
// data source and delegate are held weakly. Main thread only.

#include "UIKit/Lists/CollectionViewCell.h"
#include "UIKit/Lists/CollectionViewLayout.h"
#include "UIKit/Lists/CollectionViewProtocols.h"
#include "UIKit/Lists/IndexPath.h"
#include "UIKit/Lists/ListUpdate.h"
#include "UIKit/Lists/ReuseQueue.h"
#include "UIKit/Views/ScrollView.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ui {

enum class CollectionViewScrollPosition { None, Top, CenteredVertically, Bottom, Left, CenteredHorizontally, Right };

class CollectionView : public ScrollView {
 public:
  CollectionView(const Rect& frame, std::shared_ptr<CollectionViewLayout> layout);
  ~CollectionView() override;

  const std::shared_ptr<CollectionViewLayout>& collectionViewLayout() const { return layout_; }
  void setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout);

  // Data source and delegate ----------------------------------------------------------------
  std::shared_ptr<CollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
  void setDataSource(const std::shared_ptr<CollectionViewDataSource>& d);
  std::shared_ptr<CollectionViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CollectionViewDelegate>& d);

  // Reuse -------------------------------------------------------------------------------------
  using CellFactory = std::function<CollectionViewCellPtr(const std::string& reuseIdentifier)>;
  using SupplementaryFactory = std::function<std::shared_ptr<CollectionReusableView>(const std::string&)>;
  void registerCell(const std::string& identifier, CellFactory factory);
  template <class T>
  void registerClass(const std::string& identifier) {
    registerCell(identifier, [](const std::string& id) {
      auto cell = ReusableView::create<T>(Rect());
      cell->setReuseIdentifier(id);
      return cell;
    });
  }
  void registerSupplementaryView(const std::string& kind, const std::string& identifier, SupplementaryFactory f);
  template <class T>
  void registerSupplementaryClass(const std::string& kind, const std::string& identifier) {
    registerSupplementaryView(kind, identifier, [](const std::string& id) {
      auto view = ReusableView::create<T>(Rect());
      view->setReuseIdentifier(id);
      return view;
    });
  }
  // The identifier must be registered (a caller's bug otherwise).
  CollectionViewCellPtr dequeueReusableCellWithReuseIdentifier(const std::string& identifier, const IndexPath&);
  std::shared_ptr<CollectionReusableView> dequeueReusableSupplementaryViewOfKind(const std::string& kind,
                                                                                 const std::string& identifier,
                                                                                 const IndexPath&);
  size_t createdCellCount() const { return cells_.createdCount(); }

  // Data --------------------------------------------------------------------------------------
  int64_t numberOfSections();
  int64_t numberOfItemsInSection(int64_t section);
  void reloadData();
  void reloadItemsAtIndexPaths(const std::vector<IndexPath>& paths);
  void insertItemsAtIndexPaths(const std::vector<IndexPath>& paths);
  void deleteItemsAtIndexPaths(const std::vector<IndexPath>& paths);
  void moveItemAtIndexPath(const IndexPath& from, const IndexPath& to);
  void insertSections(const std::set<int64_t>& sections);
  void deleteSections(const std::set<int64_t>& sections);
  void reloadSections(const std::set<int64_t>& sections);
  // Changes made in `updates` apply together, checked against the data source at the end; a
  // batch that does not match is logged and becomes a full reload.
  void performBatchUpdates(const std::function<void()>& updates, const std::function<void(bool)>& completion = {});

  // What shows -------------------------------------------------------------------------------
  // Visible items only: nothing for an item outside the viewport.
  CollectionViewCellPtr cellForItemAtIndexPath(const IndexPath& p) const;
  std::optional<IndexPath> indexPathForCell(const CollectionViewCell& cell) const;
  std::vector<CollectionViewCellPtr> visibleCells() const;
  std::vector<IndexPath> indexPathsForVisibleItems() const;
  std::shared_ptr<CollectionReusableView> supplementaryViewForElementKind(const std::string& kind,
                                                                           const IndexPath& p) const;
  std::optional<IndexPath> indexPathForItemAtPoint(Point contentPoint);
  std::optional<CollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const IndexPath& p);
  void scrollToItemAtIndexPath(const IndexPath& p, CollectionViewScrollPosition position, bool animated = false);

  // Selection ---------------------------------------------------------------------------------
  bool allowsSelection() const { return allowsSelection_; }
  void setAllowsSelection(bool a) { allowsSelection_ = a; }
  bool allowsMultipleSelection() const { return allowsMultiple_; }
  void setAllowsMultipleSelection(bool a) { allowsMultiple_ = a; }
  // Programmatic: the delegate is not told.
  void selectItemAtIndexPath(const std::optional<IndexPath>& p, bool animated = false,
                             CollectionViewScrollPosition position = CollectionViewScrollPosition::None);
  void deselectItemAtIndexPath(const IndexPath& p, bool animated = false);
  std::vector<IndexPath> indexPathsForSelectedItems() const { return {selected_.begin(), selected_.end()}; }

  void layoutSubviews() override;

 protected:
  void didScroll() override;
  void boundsSizeChanged() override;
  // A tap at a point of the content, selecting as a person's tap does (for the touch layer).
  void itemTappedAtPoint(Point contentPoint);

 private:
  friend class CollectionViewLayout;
  using SupplementaryKey = std::pair<std::string, IndexPath>;

  void loadCounts();
  void ensureLayout();
  void layoutVisible();
  void retireCell(const IndexPath& p, const CollectionViewCellPtr& cell);
  void retireSupplementary(const std::string& kind, const std::shared_ptr<CollectionReusableView>& view);
  void retireAll();
  void apply(const CollectionViewLayoutAttributes& a, View& view);
  void applyUpdate(const ListUpdate& u);
  ListUpdate& pending();
  void flush();
  bool validItem(const IndexPath& p) const;
  void layoutInvalidated();

  std::shared_ptr<CollectionViewLayout> layout_;
  std::weak_ptr<CollectionViewDataSource> dataSource_;
  std::weak_ptr<CollectionViewDelegate> delegate_;
  ReuseQueue cells_;
  std::map<std::string, ReuseQueue> supplementaries_;

  bool loaded_ = false, layoutValid_ = false, placing_ = false;
  std::vector<int64_t> counts_;
  std::map<IndexPath, CollectionViewCellPtr> visible_;
  std::map<SupplementaryKey, std::shared_ptr<CollectionReusableView>> visibleSupplementary_;
  std::set<IndexPath> selected_;
  bool allowsSelection_ = true, allowsMultiple_ = false;
  int batchDepth_ = 0;
  std::optional<ListUpdate> pending_;
};

}  // namespace ui
