#pragma once
// Deep copy of a described model: fields copy as values do, and nested models held by
// shared_ptr (alone, in lists or optionals) are copied too instead of shared, so changing the
// copy never changes the original. Nested models are copied as their declared type.

#include "Foundation/ModelTraits.h"

#include <boost/mp11/algorithm.hpp>

namespace foundation {
namespace model_detail {

template <class T>
void unshareModel(T& model);

template <class F>
void unshare(F& field) {
  if constexpr (IsShared<F>::value) {
    if (field) {
      auto copy = std::make_shared<typename F::element_type>(*field);
      unshareModel(*copy);
      field = std::move(copy);
    }
  } else if constexpr (IsVector<F>::value) {
    for (auto& item : field) unshare(item);
  } else if constexpr (IsOptional<F>::value) {
    if (field) unshare(*field);
  } else if constexpr (DescribedModel<F>) {
    unshareModel(field);
  }
}

template <class T>
void unshareModel(T& model) {
  boost::mp11::mp_for_each<Members<T>>([&](auto D) { unshare(model.*D.pointer); });
}

}  // namespace model_detail

template <DescribedModel T>
T deepCopyModel(const T& model) {
  T copy(model);
  model_detail::unshareModel(copy);
  return copy;
}

}  // namespace foundation
