#pragma once
// Lenient JSON mapping of the chat models by field name, kept small until the shared model
// mapper lands: identifiers accept JSON numbers or decimal text and keep all 64 bits, a value
// of the wrong kind leaves the field's default, unknown keys are ignored.

#include <boost/describe.hpp>
#include <boost/json.hpp>
#include <boost/mp11.hpp>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace chatjson {

void assign(const boost::json::value& v, std::int64_t& out);
void assign(const boost::json::value& v, double& out);
void assign(const boost::json::value& v, std::string& out);

template <class T>
  requires boost::describe::has_describe_members<T>::value
void assign(const boost::json::value& v, T& out);

template <class T>
void assign(const boost::json::value& v, std::vector<T>& out) {
  if (!v.is_array()) return;
  out.clear();
  for (const auto& element : v.get_array()) {
    if (!element.is_object()) continue;
    T item{};
    assign(element, item);
    out.push_back(std::move(item));
  }
}

template <class T>
  requires boost::describe::has_describe_members<T>::value
void assign(const boost::json::value& v, T& out) {
  if (!v.is_object()) return;
  const auto& object = v.get_object();
  using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
  boost::mp11::mp_for_each<Members>([&](auto member) {
    if (const auto* field = object.if_contains(member.name); field && !field->is_null())
      assign(*field, out.*member.pointer);
  });
}

// A model from a JSON value; none when the value is not an object.
template <class T>
std::optional<T> mapModel(const boost::json::value& v) {
  if (!v.is_object()) return std::nullopt;
  T model{};
  assign(v, model);
  return model;
}

// A model from JSON text; none when the text is not a JSON object.
template <class T>
std::optional<T> mapModel(std::string_view text) {
  boost::system::error_code ec;
  const boost::json::value v = boost::json::parse(text, ec);
  if (ec) return std::nullopt;
  return mapModel<T>(v);
}

}  // namespace chatjson
