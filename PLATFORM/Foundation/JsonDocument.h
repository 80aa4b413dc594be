#pragma once
// A parsed JSON text whose numbers remember the characters they were written with, so that
// "0.00001" read into a text field stays "0.00001" and 64-bit ids stay exact.

#include <boost/container/small_vector.hpp>
#include <boost/json/value.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// The written form of the numbers of one document, found by the number's address in its tree.
// Only numbers whose value does not print back as written are listed (every fraction or exponent,
// "-0"); others print exactly from their value. Filled by JsonLiteralParser, read-only afterwards;
// any thread may read it once the document is built.
class JsonNumberLiterals {
 public:
  // The literal of `number`, or nothing when it is not listed (print the value instead).
  std::optional<std::string_view> find(const boost::json::value& number) const;
  bool empty() const { return entries_.empty(); }

  // Building ---
  void add(const boost::json::value* where, std::string_view literal);
  void seal();  // sorts the entries for lookup; called once all addresses are final
  void clear();

 private:
  struct Entry {
    const boost::json::value* where;
    std::uint32_t offset;
    std::uint32_t size;
  };
  // Inline room for a typical live-feed message, so small documents allocate nothing here.
  boost::container::small_vector<Entry, 8> entries_;
  boost::container::small_vector<char, 96> chars_;
};

// One parsed JSON value with its number literals. Move-only: the literals point into this tree,
// so the tree is never copied or changed; copy a sub-value out to keep it (without literals).
// Owned by whoever parsed it; read from any thread once built.
class JsonDocument {
 public:
  JsonDocument();
  JsonDocument(JsonDocument&& other) noexcept;
  JsonDocument& operator=(JsonDocument&& other) noexcept;
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  const boost::json::value& root() const { return *root_; }
  const JsonNumberLiterals& literals() const { return literals_; }
  // The written form of any number of this document, the root included.
  std::optional<std::string_view> literalOf(const boost::json::value& number) const;
  // Moves `part`, a value inside this tree, out without copying and leaves null in its place: for
  // the document's last reader, which keeps a sub-value beyond it. Ask no literal of it afterwards.
  boost::json::value takeOut(const boost::json::value& part);

 private:
  friend class JsonLiteralHandler;  // builds documents
  // Held in an optional so that a move re-creates the root from the source's storage: the children
  // then keep their addresses, which the literal table relies on.
  std::optional<boost::json::value> root_;
  std::optional<std::string> rootLiteral_;
  JsonNumberLiterals literals_;
};

}  // namespace foundation
