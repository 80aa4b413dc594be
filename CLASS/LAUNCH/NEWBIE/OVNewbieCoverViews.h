#pragma once
// The coach-mark covers laid over a guide's screenshots: transparent full-screen views with text
// bubbles, a next-step hint and the buttons that end or restart a guide. The base carries the
// skip control at the top left; every exit runs a closure the owner set, and a closure never set
// does nothing. Made with create(frame), which builds the views once. Main thread only.

#include "UIKit/Drawing/Color.h"
#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>

class OVNewbieTextLabel;

class OVNewbieBaseCoverView : public ui::View {
 public:
  template <class T>
  static std::shared_ptr<T> create(const ui::Rect& frame) {
    auto cover = std::make_shared<T>();
    cover->initWithFrame(frame);
    return cover;
  }
  // The frame, the skip control, then the cover's own content.
  void initWithFrame(const ui::Rect& frame);
  void setupViews();
  void skipAction();

  std::shared_ptr<ui::Button> skipButton;
  std::shared_ptr<ui::View> skipLine;
  std::function<void()> skipBlock;

 protected:
  virtual void p_setupViews() {}
  // Pieces the covers share ---
  // A bubble of the key's text: fitted (its fitted size + `extraWidth` by + 10) or wrapped (200
  // wide, as high as the text at 190 + 11). Added to the cover.
  std::shared_ptr<OVNewbieTextLabel> fittedBubble(const std::string& key, double extraWidth = 10);
  std::shared_ptr<OVNewbieTextLabel> wrappedBubble(const std::string& key);
  std::shared_ptr<ui::Label> nextStepHint();
  std::shared_ptr<ui::Button> iKnowButton(std::function<void()> action);
  std::shared_ptr<ui::Button> seeAgainButton(std::function<void()> action);
  // 172 x 33, centred, corner 3, the key's title in system 15 medium.
  std::shared_ptr<ui::Button> coverButton(const std::string& key, const ui::Color& background, const ui::Color& title,
                                          std::function<void()> action);
  void hideSkipControl();
  double s = 1;   // the tool's scale when the views were built
  double sb = 0;  // the status bar's height then
};

// Steps of the five-step tour of the quotes and trading screens.
class OVNewbieCoverView1 : public OVNewbieBaseCoverView {
 protected:
  void p_setupViews() override;
};
class OVNewbieCoverView2 : public OVNewbieBaseCoverView {
 protected:
  void p_setupViews() override;
};
class OVNewbieCoverView3 : public OVNewbieBaseCoverView {
 protected:
  void p_setupViews() override;
};
class OVNewbieCoverView4 : public OVNewbieBaseCoverView {
 protected:
  void p_setupViews() override;
};

// The tour's last step: I-know ends it, see-again asks for it once more. No skip control.
class OVNewbieCoverView5 : public OVNewbieBaseCoverView {
 public:
  void iknowAction();
  void againAction();
  std::function<void()> iknowBlock;
  std::function<void()> againBlock;

 protected:
  void p_setupViews() override;
};

// The one-page guide's cover: the quotation-detail switch explained, and I-know. No skip control.
class OVNewbieCoverViewNew : public OVNewbieBaseCoverView {
 public:
  void iknowAction();
  std::function<void()> iknowBlock;
  std::shared_ptr<OVNewbieTextLabel> bubble;

 protected:
  void p_setupViews() override;
};
