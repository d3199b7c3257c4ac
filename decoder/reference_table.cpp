/*
 * Builds and queries the hash maps behind the code lookups, each map owning copies of its rows'
 * codes and texts.
 */
#include "reference_table.h"

#include <stdexcept>

namespace tarvik {

ReferenceTable::ReferenceTable(std::span<const ReferenceRow> rows) {
  entries_.reserve(rows.size());
  for (const ReferenceRow& row : rows) {
    entries_.try_emplace(std::string(row.code), row.text);
  }
}

bool ReferenceTable::contains(std::string_view code) const {
  return entries_.contains(code);
}

const std::string& ReferenceTable::text(std::string_view code) const {
  const auto found = entries_.find(code);
  if (found == entries_.end()) throw std::out_of_range("no such code in the table");
  return found->second;
}

std::string lookup(const ReferenceTable& table, std::string_view code, std::string_view fallback) {
  // Two hash lookups, then a copy of the text or of the fallback; testing contains first keeps
  // text from throwing.
  return std::string(table.contains(code) ? std::string_view(table.text(code)) : fallback);
}

}  // namespace tarvik
