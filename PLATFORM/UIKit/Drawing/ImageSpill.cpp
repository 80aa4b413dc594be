#include "UIKit/Drawing/ImageSpill.h"

#include "Foundation/Dispatch.h"
#include "Foundation/HashedFileName.h"

#include <cairo.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

namespace ui::imageSpill {
namespace {

constexpr char kMagic[8] = {'v', 'v', 'z', 'p', 'i', 'x', '1', '\0'};

// Pixels start one header past the file's start: 64 bytes keep every row as aligned as cairo's own.
struct Header {
  char magic[8];
  std::uint64_t sourceSize;
  std::int64_t sourceChangeNs;
  std::uint64_t sourceInode;
  std::int32_t width, height, stride, format;
  char unused[16];
};
static_assert(sizeof(Header) == 64);

struct State {
  std::mutex mutex;
  std::filesystem::path folder;  // guarded by mutex
  std::condition_variable idle;
  std::size_t pending = 0;       // guarded by mutex
  std::atomic<std::size_t> written{0};
};

State& state() {
  static State s;
  return s;
}

std::filesystem::path folderNow() {
  std::lock_guard lock(state().mutex);
  return state().folder;
}

bool largeEnough(int width, int height) {
  const int stride = width > 0 ? cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width) : -1;
  return stride > 0 && height > 0 && std::size_t(stride) * std::size_t(height) >= kMinBytes;
}

std::filesystem::path fileFor(const std::filesystem::path& folder, const Source& source, int width, int height) {
  return folder / foundation::sha256FileName(source.key + '\n' + std::to_string(width) + 'x' + std::to_string(height), ".pixels");
}

Header headerFor(const Source& source, int width, int height) {
  Header h;
  std::memset(&h, 0, sizeof h);
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.sourceSize = source.size;
  h.sourceChangeNs = source.changeNs;
  h.sourceInode = source.inode;
  h.width = width;
  h.height = height;
  h.stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  h.format = CAIRO_FORMAT_ARGB32;
  return h;
}

struct Mapping {
  void* base;
  std::size_t length;
};
const cairo_user_data_key_t kMappingKey{};

void unmap(void* data) {
  auto* m = static_cast<Mapping*>(data);
  ::munmap(m->base, m->length);
  delete m;
}

bool writeAll(int fd, const void* bytes, std::size_t length) {
  const auto* at = static_cast<const char*>(bytes);
  while (length > 0) {
    const ssize_t n = ::write(fd, at, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += n;
    length -= std::size_t(n);
  }
  return true;
}

// A temporary file of its own beside `file`, renamed over it once whole: a reader sees no file or
// a whole one. A cache: a write that fails only costs a decode next time.
void writeFile(const std::filesystem::path& folder, const std::filesystem::path& file, const Header& h,
               const unsigned char* pixels, std::size_t length) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return;
  std::string temporary = file.string() + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return;
  const bool ok = writeAll(fd, &h, sizeof h) && writeAll(fd, pixels, length);
  if (::close(fd) != 0 || !ok || ::rename(temporary.c_str(), file.c_str()) != 0) ::unlink(temporary.c_str());
}

}  // namespace

void setFolder(const std::filesystem::path& folder) {
  {
    std::lock_guard lock(state().mutex);
    state().folder = folder;
    if (folder.empty()) return;
    ++state().pending;
  }
  dispatch::background().async([folder] {
    trimFolder(folder, kMaxFolderBytes);
    std::lock_guard lock(state().mutex);
    if (--state().pending == 0) state().idle.notify_all();
  });
}

void trimFolder(const std::filesystem::path& folder, std::uintmax_t limit) {
  struct File {
    std::filesystem::path path;
    std::filesystem::file_time_type written;
    std::uintmax_t bytes;
  };
  std::vector<File> files;
  std::uintmax_t total = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::error_code one;
    if (!entry.is_regular_file(one)) continue;
    const auto bytes = entry.file_size(one);
    const auto written = one ? std::filesystem::file_time_type{} : entry.last_write_time(one);
    if (one) continue;
    files.push_back({entry.path(), written, bytes});
    total += bytes;
  }
  std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.written < b.written; });
  for (const File& f : files) {
    if (total <= limit) break;
    std::error_code one;
    if (std::filesystem::remove(f.path, one)) total -= f.bytes;
  }
}

std::optional<Source> ofFile(const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return Source{"file\n" + path, std::uint64_t(st.st_size),
                std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, std::uint64_t(st.st_ino)};
}

Source ofBytes(const std::vector<std::uint8_t>& bytes, int how) {
  const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return Source{"bytes\n" + foundation::sha256FileName(view) + '\n' + std::to_string(how), bytes.size(), 0, 0};
}

bool wanted(int width, int height) { return largeEnough(width, height) && !folderNow().empty(); }

std::shared_ptr<cairo_surface_t> mapped(const Source& source, int width, int height) {
  if (!largeEnough(width, height)) return nullptr;
  const std::filesystem::path folder = folderNow();
  if (folder.empty()) return nullptr;
  const Header want = headerFor(source, width, height);
  const std::filesystem::path file = fileFor(folder, source, width, height);
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return nullptr;
  const std::size_t length = sizeof(Header) + std::size_t(want.stride) * std::size_t(height);
  struct stat st{};
  Header have;
  void* base = MAP_FAILED;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && std::size_t(st.st_size) == length &&
      ::pread(fd, &have, sizeof have, 0) == ssize_t(sizeof have) && std::memcmp(&have, &want, sizeof have) == 0)
    // Private: a stray write into the pixels stays ours and never reaches the file.
    base = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (base == MAP_FAILED) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create_for_data(static_cast<unsigned char*>(base) + sizeof(Header),
                                                                 CAIRO_FORMAT_ARGB32, width, height, want.stride);
  auto* mapping = new Mapping{base, length};
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(surface, &kMappingKey, mapping, unmap) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    unmap(mapping);
    return nullptr;
  }
  return {surface, cairo_surface_destroy};
}

bool write(const Source& source, cairo_surface_t* surface) {
  if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32 || isMapped(surface))
    return false;
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  if (!largeEnough(width, height)) return false;
  const std::filesystem::path folder = folderNow();
  if (folder.empty()) return false;
  const Header h = headerFor(source, width, height);
  if (cairo_image_surface_get_stride(surface) != h.stride) return false;
  const std::size_t pixels = std::size_t(h.stride) * std::size_t(height);
  if (state().written.fetch_add(pixels) + pixels > kMaxWrittenBytes) return false;
  // The worker reads the decode's own pixels, which nobody changes once decoded, and holds the
  // decode meanwhile: a copy would double a large picture's memory until it is written.
  cairo_surface_flush(surface);
  std::shared_ptr<cairo_surface_t> held(cairo_surface_reference(surface), cairo_surface_destroy);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const std::filesystem::path file = fileFor(folder, source, width, height);
  {
    std::lock_guard lock(state().mutex);
    ++state().pending;
  }
  dispatch::background().async([folder, file, h, held = std::move(held), data, pixels] {
    writeFile(folder, file, h, data, pixels);
    std::lock_guard lock(state().mutex);
    if (--state().pending == 0) state().idle.notify_all();
  });
  return true;
}

bool isMapped(cairo_surface_t* surface) {
  return surface && cairo_surface_get_user_data(surface, &kMappingKey) != nullptr;
}

void waitForWrites() {
  std::unique_lock lock(state().mutex);
  state().idle.wait(lock, [] { return state().pending == 0; });
}

}  // namespace ui::imageSpill
