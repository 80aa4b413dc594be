#pragma once
// How the process's allocator treats large blocks, set once at start before the first screen. Call
// from the main thread before other threads start.

namespace foundation {

// Blocks of 128 KiB and more (decoded pictures, frame buffers, screenshots) get pages of their own
// that go back to the system when freed. By default the allocator raises that limit each time such
// a block is freed, so later pictures land in the middle of the heap and leave holes that stay
// resident long after their screen has gone.
void keepLargeBlocksOutOfTheHeap();

// All threads (main, network, disk writes, font loading, name lookups, media) share one heap. By
// default each new thread may get a heap of its own, and each keeps free pages resident for the
// few blocks that thread ever asks for.
void shareHeapsAmongThreads();

}  // namespace foundation
