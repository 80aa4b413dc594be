#pragma once
// Keyed archiving of described models: every field, its bases' included, is stored under its
// storage name ("_" + the field's name); nested models are archived the same way. Reading back
// starts from a default-constructed model, so fields missing from the archive keep their
// defaults and entries the model no longer has are ignored. Stateless; any thread.

#include "Foundation/KeyedArchive.h"
#include "Foundation/ModelMapping.h"

#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// The outcome of unarchiving: the model, or why the bytes gave none. A plain value returned to the
// caller.
template <class T>
struct UnarchiveResult {
  std::optional<T> object;
  std::string error;

  explicit operator bool() const { return object.has_value(); }
};

template <DescribedModel T>
std::string archiveModel(const T& model) {
  return keyedArchiveBytes(model_detail::writeModel<model_detail::ArchiveKeys>(model));
}

// Bytes that are not a keyed archive give an error and no object.
template <DescribedModel T>
UnarchiveResult<T> unarchiveModel(std::string_view bytes) {
  UnarchiveResult<T> result;
  KeyedArchiveResult read = readKeyedArchive(bytes);
  if (!read) {
    result.error = std::move(read.error);
    return result;
  }
  T model{};
  model_detail::readModel<model_detail::ArchiveKeys>(read.archive->entries(), model, &read.archive->literals());
  result.object = std::move(model);
  return result;
}

}  // namespace foundation
