#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "default_text.h"

namespace tarvik {

struct ReferenceRow {
  std::string_view code;
  std::string_view text;
};

// A fixed map from a VIN code to its description, built once from a list of rows.
class ReferenceTable {
 public:
  // When the list names a code twice, its first row counts.
  explicit ReferenceTable(std::span<const ReferenceRow> rows);

  bool contains(std::string_view code) const;
  // For a code that contains() has just found; throws std::out_of_range for any other.
  const std::string& text(std::string_view code) const;
  std::size_t size() const { return entries_.size(); }

 private:
  // Transparent, so that a cut piece of a VIN is looked up without building a std::string.
  // FNV-1a: codes are one to three bytes, too short for a heavier hash to pay.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view code) const noexcept {
      std::size_t hash = 14695981039346656037u;
      for (const char c : code) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
      return hash;
    }
  };

  std::unordered_map<std::string, std::string, Hash, std::equal_to<>> entries_;
};

// The text of `code` in `table`, or `fallback` when the table lacks it.
std::string lookup(const ReferenceTable& table, std::string_view code,
                   std::string_view fallback = default_text::kUnknown);

}  // namespace tarvik
