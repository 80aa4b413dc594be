#pragma once
// GStreamer's libraries, opened by the first call into them rather than at the program's start:
// a window's first frame does not wait for media that it does not show. The media layer's calls
// go through stubs (cmake/LazyFunctions.cmake, ON_FIRST_CALL, the list in
// gstreamer-functions.txt) whose first use, on any thread, opens the libraries and binds every
// listed function. A library or function that is missing stops the program with the reason
// logged, as a missing library stopped its start before. Any thread.

namespace media::gst {

// Whether the libraries are open (then GStreamer may have started; before, it cannot have).
bool libraryLoaded();

// The loaded library's own address of a listed function (opening the libraries first), for
// asking where the library lies: the function's name here is the stub's.
void* libraryFunction(const char* name);

}  // namespace media::gst
