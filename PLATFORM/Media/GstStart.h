#pragma once
// What GStreamer starts with, chosen at the program's start; free of GStreamer's headers, so the
// program's main can include it.

namespace media::gst {

// Names a plugin set of kUsedPlugins (Gst.h) alone for GStreamer's later start: links to them in a
// private folder of the user's cache, with its own registry file, put in the environment (the
// only place GStreamer reads a registry's path from). The registry of every installed plugin costs
// about 1 MB more from the first video on, for plugins no pipeline here ever uses. Call once, from
// the main thread before any other thread starts (setting a variable is not safe while another
// thread reads one); the variables stay, so processes started later inherit them. Nothing when the
// environment already names a plugin path or a registry, the installed folder cannot be found or
// GStreamer has started; true when the set was chosen.
bool chooseUsedPlugins();

}  // namespace media::gst
