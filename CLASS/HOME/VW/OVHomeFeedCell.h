#pragma once
// What the analysis and news rows share: the title and time labels, the like and view counts, a
// hairline across the top, and the like tap, which the host answers. The row sends nothing
// itself. Subclasses add and place the views. The table owns it; main thread only.

#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"
#include "UIKit/Text/AttributedString.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class OVHomeFeedCell : public OVApplicationBaseTableViewCell {
 public:
  using OVApplicationBaseTableViewCell::OVApplicationBaseTableViewCell;
  // The host calls it with YES once it accepted the like or unlike; NO leaves the row as it is.
  using LikeCompletion = std::function<void(bool accepted)>;

  void setLikeBlock(std::function<void(LikeCompletion)> block) { likeBlock_ = std::move(block); }
  void p_onLike();

  std::shared_ptr<ui::Label> titleL, timeL;
  std::shared_ptr<ui::Button> likeB, seeB;

 protected:
  // Makes the title (in the title colour), the time, the two count buttons and the like tap.
  void p_makeFeedViews();
  // A hairline on the top edge, 20 in from each side, added to the content.
  ui::ViewPtr p_addHairline();
  void p_showCounts(std::int64_t likes, bool liked, std::int64_t views);
  // Justified, with 3 points between lines.
  static ui::AttributedString p_feedText(const std::string& text, ui::LineBreakMode lineBreak);

  std::function<void(LikeCompletion)> likeBlock_;
};
