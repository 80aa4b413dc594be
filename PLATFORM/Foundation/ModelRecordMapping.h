#pragma once
// Maps one flat record onto a model as a streaming reader reports its members (no tree), with the
// rules of ModelMapping.h, so the model gets the fields mapJsonObject gives from a parsed document.
// For models whose fields are all text or numbers, each under one JSON key, and whose transform
// needs no dictionary: they declare `bool modelCustomTransformFromFields()` (their dictionary hook
// calls it). A mapped key given twice in one record is refused: the document keeps only the last,
// so the caller reads such text the general way. Stateless apart from the record being read; any
// thread.

#include "Foundation/JsonScalar.h"
#include "Foundation/JsonScalarCoercion.h"
#include "Foundation/ModelMapping.h"

#include <boost/mp11/algorithm.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace foundation {

namespace model_detail {

template <class T>
concept HasFieldsTransform = requires(T& model) {
  { model.modelCustomTransformFromFields() } -> std::convertible_to<bool>;
};

template <class F>
inline constexpr bool kRecordField =
    std::is_same_v<F, std::string> || (std::is_integral_v<F> && !std::is_same_v<F, bool>) || std::is_floating_point_v<F>;

template <class T>
struct IsRecordField {
  template <class D>
  using fn = std::bool_constant<kRecordField<std::remove_cvref_t<decltype(std::declval<T&>().*D::pointer)>>>;
};

}  // namespace model_detail

template <class T>
concept RecordModel = DescribedModel<T> && model_detail::HasFieldsTransform<T> &&
                      boost::mp11::mp_all_of_q<model_detail::Members<T>, model_detail::IsRecordField<T>>::value &&
                      boost::mp11::mp_size<model_detail::Members<T>>::value <= 64;

template <RecordModel T>
class ModelRecordMapping {
 public:
  // False when the model's key table gives a field more than one key (the first present wins,
  // which a record read in order cannot tell before its end).
  static bool usable() { return keys().usable; }

  void begin() {
    seen_ = 0;
    place_ = 0;
  }

  // False when a mapped key repeats; the field keeps its value for a null or a container, as it
  // does for a value of the wrong type.
  bool member(T& model, std::string_view key, const JsonScalar& value) {
    const int field = fieldAt(place_++, key);
    if (field < 0) return true;
    const std::uint64_t bit = std::uint64_t{1} << field;
    if (seen_ & bit) return false;
    seen_ |= bit;
    if (value.kind == JsonScalar::Kind::null || value.kind == JsonScalar::Kind::container) return true;
    int i = 0;
    boost::mp11::mp_for_each<model_detail::Members<T>>([&](auto D) {
      if (i++ == field) read(value, model.*D.pointer);
    });
    return true;
  }

  // The model's own transform; false rejects it.
  static bool finish(T& model) { return static_cast<bool>(model.modelCustomTransformFromFields()); }

 private:
  struct Keys {
    std::vector<std::string_view> single;
    bool usable = true;
  };
  static const Keys& keys() {
    static const Keys table = [] {
      Keys k;
      for (const auto& list : model_detail::JsonKeys::of<T>()) {
        k.usable = k.usable && list.size() == 1;
        k.single.emplace_back(list.empty() ? std::string_view() : std::string_view(list.front()));
      }
      return k;
    }();
    return table;
  }

  // The records of one answer name their members in one order, so the field found at a place of
  // the last record is tried first there: one compare a member, not a search of the table.
  struct Guess {
    int field = -1;
    std::string unmapped;  // the key found at this place, when it maps to no field
  };
  int fieldAt(std::size_t place, std::string_view key) {
    if (place < guesses_.size()) {
      const Guess& g = guesses_[place];
      if (g.field >= 0 ? keys().single[static_cast<std::size_t>(g.field)] == key : g.unmapped == key) return g.field;
    } else if (place < kGuessedPlaces) {
      guesses_.resize(place + 1);
    } else {
      return fieldFor(key);
    }
    Guess& g = guesses_[place];
    g.field = fieldFor(key);
    if (g.field < 0) g.unmapped.assign(key);
    return g.field;
  }
  static constexpr std::size_t kGuessedPlaces = 64;

  static int fieldFor(std::string_view key) {
    const auto& single = keys().single;
    for (std::size_t i = 0; i < single.size(); ++i) {
      if (single[i].size() == key.size() && single[i] == key) return static_cast<int>(i);
    }
    return -1;
  }

  template <class F>
  static void read(const JsonScalar& v, F& field) {
    if constexpr (std::is_same_v<F, std::string>) {
      textFromJson(v, field);
    } else if constexpr (std::is_integral_v<F>) {
      if constexpr (std::is_signed_v<F>) {
        if (auto n = int64FromJson(v); n && std::in_range<F>(*n)) field = static_cast<F>(*n);
      } else {
        if (auto n = uint64FromJson(v); n && std::in_range<F>(*n)) field = static_cast<F>(*n);
      }
    } else {
      if (auto d = doubleFromJson(v)) field = static_cast<F>(*d);
    }
  }

  std::uint64_t seen_ = 0;
  std::size_t place_ = 0;
  std::vector<Guess> guesses_;
};

}  // namespace foundation
