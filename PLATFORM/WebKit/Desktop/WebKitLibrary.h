#pragma once
// The web engine's library, opened when the first web engine is made rather than at the program's
// start: the window's first frame does not wait for the engine and the many libraries it brings.
// The desktop host's calls into it go through stubs bound here (cmake/LazyFunctions.cmake, the
// list in webkit-functions.txt). Main thread only.

namespace webkit {

// Opens the library and binds every listed function, once; false (with the reason logged, and
// nothing bound) when the library or one of its functions is missing, and on every later call.
bool loadWebKitLibrary();

}  // namespace webkit
