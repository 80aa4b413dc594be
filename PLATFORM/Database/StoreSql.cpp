#include "StoreSql.h"

#include "SqliteDatabase.h"

namespace database {

namespace {

const char* typeName(ColumnType type) {
  switch (type) {
    case ColumnType::Integer: return "INTEGER";
    case ColumnType::Real: return "REAL";
    case ColumnType::Text: return "TEXT";
  }
  return "BLOB";
}

const char* operatorText(Comparison c) {
  switch (c) {
    case Comparison::Equal: return " = ?";
    case Comparison::Less: return " < ?";
    case Comparison::LessOrEqual: return " <= ?";
    case Comparison::Greater: return " > ?";
    case Comparison::GreaterOrEqual: return " >= ?";
  }
  return " = ?";
}

std::string columnList(const std::vector<ColumnSpec>& columns) {
  std::string text;
  for (const auto& c : columns) {
    if (!text.empty()) text += ", ";
    text += quoteIdentifier(c.name);
  }
  return text;
}

}  // namespace

std::string createTableSql(std::string_view table, const std::vector<ColumnSpec>& columns,
                           std::string_view primaryKey) {
  std::string sql = "CREATE TABLE IF NOT EXISTS " + quoteIdentifier(table) + " (";
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i) sql += ", ";
    sql += quoteIdentifier(columns[i].name) + " " + typeName(columns[i].type);
    if (columns[i].name == primaryKey) sql += " PRIMARY KEY NOT NULL";
  }
  return sql + ")";
}

std::string createIndexSql(std::string_view table, const std::vector<std::string_view>& fields) {
  std::string name(table);
  std::string list;
  for (auto f : fields) {
    name += "_" + std::string(f);
    if (!list.empty()) list += ", ";
    list += quoteIdentifier(f);
  }
  return "CREATE INDEX IF NOT EXISTS " + quoteIdentifier(name) + " ON " + quoteIdentifier(table) + " (" + list + ")";
}

std::string upsertSql(std::string_view table, const std::vector<ColumnSpec>& columns,
                      std::string_view primaryKey) {
  std::string sql = "INSERT INTO " + quoteIdentifier(table) + " (" + columnList(columns) + ") VALUES (";
  for (std::size_t i = 0; i < columns.size(); ++i) sql += i ? ", ?" : "?";
  sql += ") ON CONFLICT(" + quoteIdentifier(primaryKey) + ") DO UPDATE SET ";
  bool first = true;
  for (const auto& c : columns) {
    if (c.name == primaryKey) continue;
    if (!first) sql += ", ";
    first = false;
    sql += quoteIdentifier(c.name) + " = excluded." + quoteIdentifier(c.name);
  }
  return sql;
}

std::string deleteSql(std::string_view table, std::string_view primaryKey) {
  return "DELETE FROM " + quoteIdentifier(table) + " WHERE " + quoteIdentifier(primaryKey) + " = ?";
}

std::string selectSql(std::string_view table, const std::vector<ColumnSpec>& columns, const SelectShape& shape) {
  std::string sql = "SELECT " + columnList(columns) + " FROM " + quoteIdentifier(table);
  for (std::size_t i = 0; i < shape.where.size(); ++i)
    sql += (i ? " AND " : " WHERE ") + quoteIdentifier(shape.where[i].first) + operatorText(shape.where[i].second);
  if (!shape.orderBy.empty())
    sql += " ORDER BY " + quoteIdentifier(shape.orderBy) + (shape.descending ? " DESC" : " ASC");
  if (shape.limited) sql += " LIMIT ?";
  return sql;
}

}  // namespace database
