#pragma once
// Stand-in for the chat input bar until it lands: only what the recording panel talks to, the
// bar itself and its delegate's voice operations. Main thread.

#include "UIKit/Views/View.h"

#include <memory>

class OVIMBox;

class OVIMBoxDelegate {
 public:
  virtual ~OVIMBoxDelegate() = default;
  virtual void chatBoxDidStartRecordingVoice(OVIMBox& /*chatBox*/) {}
  virtual void chatBoxDidStopRecordingVoice(OVIMBox& /*chatBox*/) {}
  virtual void chatBoxDidCancelRecordingVoice(OVIMBox& /*chatBox*/) {}
};

class OVIMBox : public ui::View {
 public:
  std::weak_ptr<OVIMBoxDelegate> delegate;
};
