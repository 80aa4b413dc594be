// Test programs start as the application does: the used plugin set is named before main, while the
// process has one thread, so the media tests play with what the application plays with.
#include "Media/GstStart.h"

namespace {

[[maybe_unused]] const bool kChosen = media::gst::chooseUsedPlugins();

}  // namespace
