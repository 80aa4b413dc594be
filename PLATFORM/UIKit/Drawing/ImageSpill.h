#pragma once
// Large decodes written aside as raw pixels in a folder of the Caches, and mapped back from there
// when the picture is drawn again after the decode cache let it go: the same pixels without
// decoding and scaling again (a tab's banners come back at the cost of a mapping). The mapped pages
// are the file's, clean: the kernel reads them back or drops them, so they weigh on the app's
// memory as little as the bundle's own files. A bundle picture's file names its path, length,
// change time and inode; a web picture's, its bytes' hash. One that does not match, or is cut
// short, is not used. Off until a folder is set. Any thread; the files are written on a worker.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace ui::imageSpill {

// Decodes smaller than this are decoded again: a mapping costs a page and a file for an icon.
inline constexpr std::size_t kMinBytes = 64u << 10;
// What one process writes at most: the bundle's pictures at the sizes drawn fit many times over.
inline constexpr std::size_t kMaxWrittenBytes = 64u << 20;

// What the folder keeps across runs: web pictures seen long ago leave room for new ones.
inline constexpr std::size_t kMaxFolderBytes = 64u << 20;

// Where the files go (made when first written); empty turns spilling off. A worker trims what
// earlier runs left there to kMaxFolderBytes.
void setFolder(const std::filesystem::path& folder);
// Removes the files of `folder` written longest ago until the rest take at most `limit` bytes.
void trimFolder(const std::filesystem::path& folder, std::uintmax_t limit);

// What a file's pixels were decoded from: a bundle file (its path, length, change time and inode)
// or a picture kept as bytes (their hash and length, and how they were decoded).
struct Source {
  std::string key;
  std::uint64_t size = 0;
  std::int64_t changeNs = 0;
  std::uint64_t inode = 0;
};
// None when the file cannot be read.
std::optional<Source> ofFile(const std::string& path);
// `how` tells decodes of the same bytes at the same size apart that take other ways.
Source ofBytes(const std::vector<std::uint8_t>& bytes, int how);
// Whether a decode of `width` x `height` would be written aside now (a folder is set, it is large).
bool wanted(int width, int height);

// `source` as decoded at `width` x `height` before, when a file of it matches the source now.
std::shared_ptr<cairo_surface_t> mapped(const Source& source, int width, int height);
// Writes `surface`, the decode of `source` at its size, aside (on a worker), when it is large
// enough and a folder is set; false when it is not written.
bool write(const Source& source, cairo_surface_t* surface);
// Whether `surface` is one `mapped` made.
bool isMapped(cairo_surface_t* surface);
// Waits until the writes asked for so far are done (for tests and the end of a run).
void waitForWrites();

}  // namespace ui::imageSpill
