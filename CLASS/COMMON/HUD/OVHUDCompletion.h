#pragma once
// The completion of a request a screen runs behind its HUD spinner (shown by the caller): when the
// answer lands on a screen still there, the spinner goes; with ov_hudCompletion a failure shows
// the server's message and stops, a 200 runs `onSuccess(self, response)`. Nothing runs for a
// screen already gone. Main thread only.

#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/WeakSelf.h"
#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <utility>

// Any answer: the spinner goes and `onAnswer(self, response)` decides.
template <class Screen, class OnAnswer>
OVCompletionClosure ov_hudAnswer(Screen* screen, OnAnswer onAnswer) {
  return [weak = foundation::weakSelf(screen), onAnswer = std::move(onAnswer)](const OVResponse& r) {
    auto self = weak.lock();
    if (!self) return;
    ov_dismissHUDLoading(self->view());
    onAnswer(self, r);
  };
}

template <class Screen, class OnSuccess>
OVCompletionClosure ov_hudCompletion(Screen* screen, OnSuccess onSuccess) {
  return ov_hudAnswer(screen, [onSuccess = std::move(onSuccess)](const auto& self, const OVResponse& r) {
    if (r.responseCode != 200) {
      ov_showHUDMessage(self->view(), r.responseMessage);
      return;
    }
    onSuccess(self, r);
  });
}
