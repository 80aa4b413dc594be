#pragma once
// Chat identifiers are whole numbers, sent as JSON integers or as decimal text. The shared mapper
// reads a fraction, a boolean or text such as "3.5" as the nearest integer; as an id that would name
// another chat or user, so the chat models put such an id back to its default instead.
// Stateless; any thread.

#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>

// A JSON integer within the signed 64-bit range, a double without fraction inside it, or text that
// is exactly such a decimal integer.
bool OVIMIsWholeIdentifier(const boost::json::value& v);

// For a chat model's transform hook, once the mapper has set the fields from `dic`: every 64-bit
// integer field whose value in `dic` is no whole identifier takes the value a new model holds.
template <class Model>
void OVIMKeepWholeIdentifiers(Model& model, const boost::json::object& dic) {
  static const Model defaults{};
  using Members =
      boost::describe::describe_members<Model, boost::describe::mod_public | boost::describe::mod_inherited>;
  boost::mp11::mp_for_each<Members>([&](auto D) {
    auto& field = model.*D.pointer;
    using F = std::remove_cvref_t<decltype(field)>;
    if constexpr (std::is_same_v<F, std::int64_t>) {
      const boost::json::value* v = dic.if_contains(D.name);
      if (v && !v->is_null() && !OVIMIsWholeIdentifier(*v)) field = defaults.*D.pointer;
    }
  });
}

// The same for a field read from the first of `keys` present and not null: 0 when that value is no
// whole identifier.
void OVIMKeepWholeIdentifier(std::int64_t& field, const boost::json::object& dic,
                             std::initializer_list<std::string_view> keys);
