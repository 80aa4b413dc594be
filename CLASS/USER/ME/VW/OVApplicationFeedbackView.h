#pragma once
// The feedback form: a description of up to 800 characters, up to three pictures, an optional
// contact and the send button. Sending uploads every picture side by side, then posts the
// description with the stored addresses; a failed upload stops the send and keeps everything for
// another try. Owned by its screen (as the screen's table header); main thread only.

#include "UIKit/Lists/CollectionViewProtocols.h"
#include "UIKit/Text/AttributedString.h"
#include "UIKit/UIKitForward.h"
#include "UIKit/Views/TextField.h"
#include "UIKit/Views/TextView.h"
#include "UIKit/Views/View.h"
#include "USER/ME/VW/OVApplicationFeedbackImageCell.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TransitionButton;

class OVApplicationFeedbackView : public ui::View,
                                  public ui::CollectionViewDataSource,
                                  public ui::CollectionViewDelegateFlowLayout,
                                  public ui::TextViewDelegate,
                                  public ui::TextFieldDelegate {
 public:
  static std::shared_ptr<OVApplicationFeedbackView> create();
  static constexpr size_t kMaxImages = 3;
  static constexpr size_t kMaxDescriptionUnits = 800;

  std::weak_ptr<ui::ViewController> weakParentViewController;
  std::shared_ptr<ui::TextView> textView;
  std::shared_ptr<ui::CollectionView> collection;
  std::shared_ptr<ui::TextField> contactTextField;
  std::shared_ptr<TransitionButton> confirmB;
  std::vector<OVApplicationFeedbackImageEntry> images;
  const ui::ParagraphStyle& paragraphStyle();

  void p_confirmAction();

  // Pictures ---
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override { return int64_t(kMaxImages); }
  ui::CollectionViewCellPtr cellForItemAtIndexPath(ui::CollectionView&, const ui::IndexPath&) override;
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath&) override;

  // Description ---
  void textViewDidChange(ui::TextView& view) override;

 private:
  void p_setupViews();
  void p_send(const std::string& content, const std::string& contact, const std::vector<std::string>& addresses);
};
