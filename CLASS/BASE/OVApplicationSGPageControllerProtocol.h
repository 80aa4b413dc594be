#pragma once
// What a page screen of a paged tab hears from its pager: whether it is the visible page now. The
// pager calls it on the main thread; every page that cares derives from it.

class OVApplicationSGPageControllerProtocol {
 public:
  virtual ~OVApplicationSGPageControllerProtocol() = default;
  virtual void sg_onPageControllerIsVisableChanged(bool /*visable*/) {}
};
