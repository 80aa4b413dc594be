#pragma once
// The lenient JSON-to-model mapper and its reverse, over the public fields a model describes
// with BOOST_DESCRIBE_STRUCT (its bases' fields included). Every field maps from the JSON key of
// its own name unless the model's key table says otherwise. A missing key or a null leaves the
// field's default; unknown keys are ignored; a value of the wrong type is coerced when it can be
// (JsonCoercion.h) and otherwise leaves the default. Nothing throws on bad input.
//
// Fields may be text (std::string, or a LazyText, which maps as its text), bool, integers, floating
// point, boost::json::value (kept as given), std::optional, std::vector and std::shared_ptr of
// these, and nested described models.
//
// A model may declare, beside its fields:
//   static foundation::ModelKeyTable mappingTable();   // field -> JSON keys, the first present wins
//   bool modelCustomTransformFromDictionary(const boost::json::object&);  // runs after the fields
//     are set; answering false rejects the model (no model, or left out of a list)
// Stateless; any thread.

#include "Foundation/Assert.h"
#include "Foundation/JsonCoercion.h"
#include "Foundation/JsonDocument.h"
#include "Foundation/JsonLiteralParser.h"
#include "Foundation/ModelTraits.h"

#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace foundation {

// One entry of a model's key table: the field, and the JSON keys tried for it in order.
// Writing a model uses the first key.
struct ModelKey {
  std::string_view field;
  std::vector<std::string_view> keys;
};
using ModelKeyTable = std::vector<ModelKey>;

namespace model_detail {

template <class T>
concept HasMappingTable = requires { T::mappingTable(); };

template <class T>
concept HasTransformHook = requires(T& model, const boost::json::object& dic) {
  { model.modelCustomTransformFromDictionary(dic) } -> std::convertible_to<bool>;
};

using KeyLists = std::vector<std::vector<std::string>>;

template <class T>
std::vector<std::string> memberNames() {
  std::vector<std::string> names;
  boost::mp11::mp_for_each<Members<T>>([&](auto D) { names.emplace_back(D.name); });
  return names;
}

// Mapping to and from JSON: own names, or the model's key table.
struct JsonKeys {
  static constexpr bool kRunsHook = true;
  static constexpr bool kNonFiniteAsText = false;

  template <class T>
  static const KeyLists& of() {
    static const KeyLists keys = [] {
      const std::vector<std::string> names = memberNames<T>();
      KeyLists lists;
      for (const auto& name : names) lists.push_back({name});
      if constexpr (HasMappingTable<T>) {
        static_assert(std::is_convertible_v<decltype(T::mappingTable()), ModelKeyTable>,
                      "mappingTable() answers a foundation::ModelKeyTable");
        for (const ModelKey& entry : T::mappingTable()) {
          std::size_t i = 0;
          while (i < names.size() && names[i] != entry.field) ++i;
          OV_ASSERT(i < names.size(), "mapping table names a field the model does not describe");
          OV_ASSERT(!entry.keys.empty(), "mapping table entry without keys");
          lists[i].assign(entry.keys.begin(), entry.keys.end());
        }
      }
      return lists;
    }();
    return keys;
  }
};

// Keyed archives: every field under its storage name, "_" + the field's name.
struct ArchiveKeys {
  static constexpr bool kRunsHook = false;
  static constexpr bool kNonFiniteAsText = true;

  template <class T>
  static const KeyLists& of() {
    static const KeyLists keys = [] {
      KeyLists lists;
      for (const auto& name : memberNames<T>()) lists.push_back({"_" + name});
      return lists;
    }();
    return keys;
  }
};

inline const boost::json::value* firstPresent(const boost::json::object& object, const std::vector<std::string>& keys) {
  for (const auto& key : keys) {
    auto it = object.find(key);
    if (it != object.end() && !it->value().is_null()) return &it->value();
  }
  return nullptr;
}

template <class Keys, class T>
bool readModel(const boost::json::object& object, T& model, const JsonNumberLiterals* literals);

// Reads `v` into `field`; false (field untouched) when `v` cannot be read as the field's type.
template <class Keys, class F>
bool readField(const boost::json::value& v, F& field, const JsonNumberLiterals* literals) {
  if constexpr (std::is_same_v<F, std::string>) {
    return textFromJson(v, literals, field);
  } else if constexpr (LazyTextField<F>) {
    auto text = textFromJson(v, literals);
    if (text) field = std::move(*text);
    return text.has_value();
  } else if constexpr (std::is_same_v<F, bool>) {
    auto b = boolFromJson(v);
    if (b) field = *b;
    return b.has_value();
  } else if constexpr (std::is_integral_v<F>) {
    if constexpr (std::is_signed_v<F>) {
      auto n = int64FromJson(v, literals);
      if (!n || !std::in_range<F>(*n)) return false;
      field = static_cast<F>(*n);
    } else {
      auto n = uint64FromJson(v, literals);
      if (!n || !std::in_range<F>(*n)) return false;
      field = static_cast<F>(*n);
    }
    return true;
  } else if constexpr (std::is_floating_point_v<F>) {
    auto d = doubleFromJson(v, Keys::kNonFiniteAsText);
    if (d) field = static_cast<F>(*d);
    return d.has_value();
  } else if constexpr (std::is_same_v<F, boost::json::value>) {
    field = v;
    return true;
  } else if constexpr (IsOptional<F>::value) {
    typename F::value_type inner{};
    if (!readField<Keys>(v, inner, literals)) return false;
    field = std::move(inner);
    return true;
  } else if constexpr (IsVector<F>::value) {
    if (!v.is_array()) return false;
    F list;
    list.reserve(v.get_array().size());
    for (const auto& element : v.get_array()) {
      typename F::value_type item{};
      // An element that cannot be read is left out rather than kept as a made-up value.
      if constexpr (DescribedModel<typename F::value_type>) {
        if (element.is_object() && readModel<Keys>(element.get_object(), item, literals)) list.push_back(std::move(item));
      } else if (readField<Keys>(element, item, literals)) {
        list.push_back(std::move(item));
      }
    }
    field = std::move(list);
    return true;
  } else if constexpr (IsShared<F>::value) {
    using U = typename F::element_type;
    static_assert(DescribedModel<U>, "a shared_ptr field must hold a described model");
    if (!v.is_object()) return false;
    auto model = std::make_shared<U>();
    if (!readModel<Keys>(v.get_object(), *model, literals)) return false;
    field = std::move(model);
    return true;
  } else if constexpr (DescribedModel<F>) {
    if (!v.is_object()) return false;
    F model = field;  // keeps the defaults the owner gave its nested model
    if (!readModel<Keys>(v.get_object(), model, literals)) return false;
    field = std::move(model);
    return true;
  } else {
    static_assert(kUnsupported<F>, "this field type has no JSON mapping");
  }
}

template <class Keys, class T>
bool readModel(const boost::json::object& object, T& model, const JsonNumberLiterals* literals) {
  const KeyLists& keys = Keys::template of<T>();
  std::size_t i = 0;
  boost::mp11::mp_for_each<Members<T>>([&](auto D) {
    if (const boost::json::value* v = firstPresent(object, keys[i])) readField<Keys>(*v, model.*D.pointer, literals);
    ++i;
  });
  if constexpr (Keys::kRunsHook && HasTransformHook<T>) {
    return static_cast<bool>(model.modelCustomTransformFromDictionary(object));
  }
  return true;
}

template <class Keys, class T>
boost::json::object writeModel(const T& model);

// The JSON form of `field`, or nothing when it has no value to write (an empty optional or pointer,
// a null JSON value), so the key is left out.
template <class Keys, class F>
std::optional<boost::json::value> writeField(const F& field) {
  if constexpr (std::is_same_v<F, std::string>) {
    return boost::json::value(boost::json::string(field));
  } else if constexpr (LazyTextField<F>) {
    return boost::json::value(boost::json::string(field.text()));
  } else if constexpr (std::is_same_v<F, bool>) {
    return boost::json::value(field);
  } else if constexpr (std::is_integral_v<F>) {
    if constexpr (std::is_signed_v<F>) return boost::json::value(static_cast<std::int64_t>(field));
    else return boost::json::value(static_cast<std::uint64_t>(field));
  } else if constexpr (std::is_floating_point_v<F>) {
    const double d = static_cast<double>(field);
    if (std::isfinite(d)) return boost::json::value(d);
    if constexpr (Keys::kNonFiniteAsText) return boost::json::value(boost::json::string(numberText(d)));
    return std::nullopt;
  } else if constexpr (std::is_same_v<F, boost::json::value>) {
    if (field.is_null()) return std::nullopt;
    return field;
  } else if constexpr (IsOptional<F>::value) {
    if (!field) return std::nullopt;
    return writeField<Keys>(*field);
  } else if constexpr (IsVector<F>::value) {
    boost::json::array list;
    list.reserve(field.size());
    for (const auto& item : field) {
      if (auto v = writeField<Keys>(item)) list.push_back(std::move(*v));
    }
    return boost::json::value(std::move(list));
  } else if constexpr (IsShared<F>::value) {
    if (!field) return std::nullopt;
    return boost::json::value(writeModel<Keys>(*field));
  } else if constexpr (DescribedModel<F>) {
    return boost::json::value(writeModel<Keys>(field));
  } else {
    static_assert(kUnsupported<F>, "this field type has no JSON mapping");
  }
}

template <class Keys, class T>
boost::json::object writeModel(const T& model) {
  const KeyLists& keys = Keys::template of<T>();
  boost::json::object object;
  object.reserve(keys.size());
  std::size_t i = 0;
  boost::mp11::mp_for_each<Members<T>>([&](auto D) {
    if (auto v = writeField<Keys>(model.*D.pointer)) object.insert_or_assign(keys[i].front(), std::move(*v));
    ++i;
  });
  return object;
}

}  // namespace model_detail

// JSON to model ---

// Maps the keys of `object` onto `model` (fields without a key keep their values). False when the
// model's transform hook rejected it. `literals` are the document's, or null.
template <DescribedModel T>
bool mapJsonObject(const boost::json::object& object, T& model, const JsonNumberLiterals* literals = nullptr) {
  return model_detail::readModel<model_detail::JsonKeys>(object, model, literals);
}

// A new model from a JSON object; nothing for any other value or a rejected model.
template <DescribedModel T>
std::optional<T> modelFromJson(const boost::json::value& v, const JsonNumberLiterals* literals = nullptr) {
  if (!v.is_object()) return std::nullopt;
  std::optional<T> model(std::in_place);
  if (!mapJsonObject(v.get_object(), *model, literals)) return std::nullopt;
  return model;
}

// The models of the objects of a JSON array, in order; other elements and rejected models are
// left out. Anything but an array gives an empty list.
template <DescribedModel T>
std::vector<T> modelsFromJson(const boost::json::value& v, const JsonNumberLiterals* literals = nullptr) {
  std::vector<T> list;
  if (v.is_array()) model_detail::readField<model_detail::JsonKeys>(v, list, literals);
  return list;
}

// A new model from JSON text of an object; nothing when the text is not JSON or not an object.
template <DescribedModel T>
std::optional<T> modelFromJsonText(std::string_view text) {
  JsonParseResult parsed = parseJson(text);
  if (!parsed) return std::nullopt;
  return modelFromJson<T>(parsed.document->root(), &parsed.document->literals());
}

// Model to JSON ---

// Every field that has a value, under its first JSON key.
template <DescribedModel T>
boost::json::object modelToJson(const T& model) {
  return model_detail::writeModel<model_detail::JsonKeys>(model);
}

}  // namespace foundation
