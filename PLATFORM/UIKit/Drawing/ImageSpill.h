#pragma once
// Large decodes of bundle pictures written aside as raw pixels in a folder of the Caches, and
// mapped back from there when the picture is drawn again after the decode cache let it go: the
// same pixels without decoding and scaling the file again (a tab's banner comes back at the cost
// of a mapping). The mapped pages are the file's, clean: the kernel reads them back or drops them,
// so they weigh on the app's memory as little as the bundle's own files. A file names its
// picture's size, length, change time and inode; one that does not match, or is cut short, is
// not used. Off until a folder is set. Any thread; the files are written on a worker.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace ui::imageSpill {

// Decodes smaller than this are decoded again: a mapping costs a page and a file for an icon.
inline constexpr std::size_t kMinBytes = 64u << 10;
// What one process writes at most: the bundle's pictures at the sizes drawn fit many times over.
inline constexpr std::size_t kMaxWrittenBytes = 64u << 20;

// Where the files go (made when first written); empty turns spilling off.
void setFolder(const std::filesystem::path& folder);
// `path` as decoded at `width` x `height` before, when a file of it matches the picture now.
std::shared_ptr<cairo_surface_t> mapped(const std::string& path, int width, int height);
// Writes `surface`, the decode of `path` at its size, aside (on a worker), when it is large enough
// and a folder is set; false when it is not written.
bool write(const std::string& path, cairo_surface_t* surface);
// Whether `surface` is one `mapped` made.
bool isMapped(cairo_surface_t* surface);
// Waits until the writes asked for so far are done (for tests and the end of a run).
void waitForWrites();

}  // namespace ui::imageSpill
