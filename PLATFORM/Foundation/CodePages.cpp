#include "Foundation/CodePages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

namespace foundation {
namespace {

bool patchedAtLoad(const ElfW(Phdr) * headers, size_t count, uintptr_t base) {
  for (size_t i = 0; i < count; ++i) {
    if (headers[i].p_type != PT_DYNAMIC) continue;
    for (auto* d = reinterpret_cast<const ElfW(Dyn)*>(base + headers[i].p_vaddr); d->d_tag != DT_NULL; ++d)
      if (d->d_tag == DT_TEXTREL || (d->d_tag == DT_FLAGS && (d->d_un.d_val & DF_TEXTREL))) return true;
  }
  return false;
}

int releaseObject(dl_phdr_info* info, size_t, void* total) {
  const char* name = info->dlpi_name ? info->dlpi_name : "";
  if (std::strncmp(name, "linux-vdso", 10) == 0 || std::strncmp(name, "linux-gate", 10) == 0) return 0;
  const bool patched = patchedAtLoad(info->dlpi_phdr, info->dlpi_phnum, info->dlpi_addr);
  static const uintptr_t pageSize = uintptr_t(sysconf(_SC_PAGESIZE));
  for (const auto& r : pagesThatHoldOnlyTheFile(info->dlpi_phdr, info->dlpi_phnum, info->dlpi_addr, patched, pageSize))
    if (madvise(reinterpret_cast<void*>(r.start), r.end - r.start, MADV_DONTNEED) == 0)
      *static_cast<size_t*>(total) += r.end - r.start;
  return 0;
}

// A debugger's breakpoints are written into the code pages; letting those go would drop them.
bool traced() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long tracer = 0;
  while (status >> key) {
    if (key == "TracerPid:") return status >> tracer && tracer != 0;
    status.ignore(1 << 10, '\n');
  }
  return false;
}

}  // namespace

std::vector<PageRange> pagesThatHoldOnlyTheFile(const ElfW(Phdr) * headers, size_t count, uintptr_t base,
                                                bool textRelocations, uintptr_t pageSize) {
  std::vector<PageRange> out;
  if (textRelocations || pageSize == 0) return out;
  const auto down = [&](uintptr_t a) { return a / pageSize * pageSize; };
  const auto up = [&](uintptr_t a) { return (a + pageSize - 1) / pageSize * pageSize; };
  // Every page a writable segment or the relocated part touches, even in part, is kept.
  std::vector<PageRange> kept;
  for (size_t i = 0; i < count; ++i) {
    const auto& h = headers[i];
    if ((h.p_type == PT_LOAD && (h.p_flags & PF_W)) || h.p_type == PT_GNU_RELRO)
      kept.push_back({down(base + h.p_vaddr), up(base + h.p_vaddr + h.p_memsz)});
  }
  for (size_t i = 0; i < count; ++i) {
    const auto& h = headers[i];
    if (h.p_type != PT_LOAD || (h.p_flags & PF_W)) continue;
    std::vector<PageRange> pieces{{down(base + h.p_vaddr), up(base + h.p_vaddr + h.p_memsz)}};
    for (const auto& k : kept) {
      std::vector<PageRange> left;
      for (const auto& p : pieces) {
        if (k.end <= p.start || k.start >= p.end) {
          left.push_back(p);
          continue;
        }
        if (p.start < k.start) left.push_back({p.start, k.start});
        if (k.end < p.end) left.push_back({k.end, p.end});
      }
      pieces = std::move(left);
    }
    out.insert(out.end(), pieces.begin(), pieces.end());
  }
  return out;
}

size_t releaseCodePages() {
  size_t total = 0;
  if (traced()) return total;
  // The loader's list is held while it is walked, so no object listed is unmapped meanwhile.
  dl_iterate_phdr(releaseObject, &total);
  return total;
}

}  // namespace foundation
