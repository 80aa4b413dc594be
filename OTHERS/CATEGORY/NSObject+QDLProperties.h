#pragma once
// Copying the fields of a described model to and from a loose dictionary by field name: the
// dictionary of its own fields, and setting fields from a dictionary on the main thread. Fields are
// the public ones the model describes with BOOST_DESCRIBE_STRUCT; values convert as the JSON model
// mapper converts them, leniently. Any thread; the fields are written on the main thread.

#include "Foundation/Dispatch.h"
#include "Foundation/ModelMapping.h"
#include "Foundation/ModelTraits.h"
#include "Foundation/RunLoop.h"

#include <boost/json/object.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qdlproperties_detail {

// The setter a key names is "set" + the key with its first letter raised, so keys differing only
// there name the same field.
inline bool namesSameSetter(std::string_view key, std::string_view field) {
  if (key.empty() || key.size() != field.size()) return false;
  return std::toupper(static_cast<unsigned char>(key[0])) == std::toupper(static_cast<unsigned char>(field[0])) &&
         key.substr(1) == field.substr(1);
}

template <foundation::DescribedModel T>
void setFields(const boost::json::object& attributes, T& object) {
  using foundation::model_detail::JsonKeys;
  for (const auto& [key, value] : attributes) {
    boost::mp11::mp_for_each<foundation::model_detail::Members<T>>([&](auto D) {
      if (!namesSameSetter(key, D.name)) return;
      auto& field = object.*D.pointer;
      using F = std::remove_reference_t<decltype(field)>;
      if (value.is_null()) {
        field = F{};
      } else {
        foundation::model_detail::readField<JsonKeys>(value, field, nullptr);  // unreadable: unchanged
      }
    });
  }
}

}  // namespace qdlproperties_detail

// The names of the fields `T` declares itself, in declaration order; a base's fields are not included.
template <foundation::DescribedModel T>
std::vector<std::string> propertyNames() {
  std::vector<std::string> names;
  boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
      [&](auto D) { names.emplace_back(D.name); });
  return names;
}

// Each of `names` that is a field of `object` (a base's included), mapped to its value; a field
// without a value (an empty optional or pointer) maps to the empty text.
template <foundation::DescribedModel T>
boost::json::object propertiesAndValuesDictionary(const T& object, const std::vector<std::string>& names) {
  using foundation::model_detail::JsonKeys;
  boost::json::object dictionary;
  for (const auto& name : names) {
    boost::mp11::mp_for_each<foundation::model_detail::Members<T>>([&](auto D) {
      if (name != D.name || dictionary.contains(name)) return;
      auto value = foundation::model_detail::writeField<JsonKeys>(object.*D.pointer);
      dictionary[name] = value ? std::move(*value) : boost::json::value(boost::json::string());
    });
  }
  return dictionary;
}

// The dictionary of the fields `T` declares itself.
template <foundation::DescribedModel T>
boost::json::object mx_dataDictionary(const T& object) {
  return propertiesAndValuesDictionary(object, propertyNames<T>());
}

// Sets each field that a key names (see namesSameSetter) to the key's value, a null clearing it to
// its default; keys naming no field and values that cannot be read as the field's type are
// skipped. On the main thread the fields are set before this returns; from another thread the
// setting is posted to the main queue, which keeps `object` alive until then.
template <foundation::DescribedModel T>
void setAttributes(const boost::json::object& attributes, const std::shared_ptr<T>& object) {
  if (!object) return;
  if (foundation::isMainThread()) {
    qdlproperties_detail::setFields(attributes, *object);
    return;
  }
  dispatch::main().async([attributes, object] { qdlproperties_detail::setFields(attributes, *object); });
}

template <foundation::DescribedModel T>
void mx_setDataDictionary(const std::shared_ptr<T>& object, const boost::json::object& dataDictionary) {
  setAttributes(dataDictionary, object);
}
