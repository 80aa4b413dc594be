#pragma once
// UI_ASSERT_MAIN_THREAD(): debug builds stop a view or controller mutation from another thread
// (a network completion that forgot to hop to the main queue) at the call that made it, rather
// than as a torn tree later. Compiled out where NDEBUG is defined (release builds).

#ifdef NDEBUG
#define UI_ASSERT_MAIN_THREAD() ((void)0)
#else
#include "Foundation/Assert.h"
#include "Foundation/RunLoop.h"
#define UI_ASSERT_MAIN_THREAD() \
  OV_ASSERT(::foundation::isMainThread(), "views and view controllers are changed on the main thread only")
#endif
