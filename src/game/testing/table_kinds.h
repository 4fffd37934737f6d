#pragma once
// What the table tests share: kinds by letter (A is kind 0, B kind 1 ...), a table read back as
// letters, and a table filled with landed items.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/table_model.h"

namespace Game::Testing {

inline constexpr MatchType A = MatchType::Apple;
inline constexpr MatchType B = MatchType::Blueberry;
inline constexpr MatchType C = MatchType::Basketball;
inline constexpr MatchType D = MatchType::Battery;
inline constexpr MatchType E = MatchType::Beachball;
inline constexpr MatchType F = MatchType::Brain;
inline constexpr MatchType G = MatchType::Cabbage;
inline constexpr MatchType H = MatchType::Clock;

// The kinds on the table, left to right, as letters.
inline std::string Kinds(const TableModel& table) {
  std::string kinds;
  for (const TableModel::Item& item : table.Items())
    kinds += static_cast<char>('A' + static_cast<int>(item.type));
  return kinds;
}

// Fills a table with landed items of the given kinds (ids 100, 101, ...). A failed insert or
// landing is a fatal failure of the helper: wrap the call in ASSERT_NO_FATAL_FAILURE to stop.
inline void Settle(TableModel& table, const std::vector<MatchType>& kinds, int spawned = 1000) {
  int id = 100 + table.Count();
  for (const MatchType kind : kinds) {
    ASSERT_TRUE(table.Insert(id, kind));
    ASSERT_TRUE(table.Land(id, spawned));
    ++id;
  }
}

}  // namespace Game::Testing
