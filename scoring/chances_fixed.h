// The seeded sums of an exact run, added so that any order of adding gives the
// same bits: each work item's sums of doubles are turned into fixed point,
// wide enough to hold every one of them exactly, and integers are added.
//
// A seeded sum is a probability: at most 1 (a little more by rounding), and
// when not 0 at least the seeded odds of one outcome, no less than 17^-63
// (about 2^-257.4) since every game is won with odds of at least 1/17. Five
// words, four bits above the point and 316 below it, hold every double from
// 2^-264 up to 16 to the last bit; the few bits of smaller ones below 2^-316
// are dropped, the same in every order.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace chances_detail {

class TFixedSum {
 public:
  static constexpr int kWords = 5;
  static constexpr int kFractionBits = kWords * 64 - 4;

  // Adds v (0 to 16; others are taken as 0 or the most).
  void add(double v);
  void add(const TFixedSum& other);
  bool zero() const;
  // The sum as a double, the same for the same sum.
  double value() const;
  // Hexadecimal digits, without leading zeros ("0" for none), and back: false
  // when text is not such a number of at most kWords * 16 digits.
  std::string hex() const;
  bool parse_hex(std::string_view text);
  bool operator==(const TFixedSum&) const = default;

 private:
  void add_at(std::uint64_t bits, int at);    // bits << at, at >= 0
  std::array<std::uint64_t, kWords> word_{};  // least significant first
};

// Per group: the seeded sums of the outcomes it wins alone and tied, and by
// next game of those (2 per next game: its first team winning, the other).
struct TSeededSums {
  void reset(int groups, int next_games);
  void add(const TSeededSums& other);
  // Adds the doubles of one group: alone, tied and 2 * next of the next games.
  void add_group(int g, double alone, double tied, const double* next_masses);
  int next = 0;
  std::vector<TFixedSum> alone, tied;
  std::vector<TFixedSum> next_mass;  // 2 * next per group
};

}  // namespace chances_detail
