#pragma once
// Blocks on the main thread: at once when already there (else waiting until the main thread ran
// it), or after a delay on the main run loop's clock.

#include <functional>

// Returns after the block has run; from another thread it blocks until the main thread ran it,
// so the caller must hold nothing the main thread waits for.
void runMainThreadWithBlock(const std::function<void()>& block);
// Runs the block on the main run loop after `delay` seconds (0: the next turn, never at once).
void performAfterDelay(double delay, std::function<void()> block);
