/*
 * Sums doubles as wide fixed-point integers, lowest word first, so a total of values below 16 does
 * not depend on the order of adding. Each value is cut to the fixed grid once, then added with
 * carries. The hex text keeps a sum exactly, while value() rounds it. The seeded sums hold such
 * totals by group and must be reset to size first.
 */
#include "scoring/chances_fixed.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace chances_detail {

void TFixedSum::add_at(std::uint64_t bits, int at) {
  int w = at / 64;
  const int s = at % 64;
  // A shift by 64 is undefined, so s = 0 stands apart. With at = 70 the bits start at bit 6 of
  // word 1 and their top 6 go to word 2.
  std::uint64_t carry = s ? bits >> (64 - s) : 0;
  std::uint64_t low = bits << s;
  for (; w < kWords && (low || carry); ++w) {
    const std::uint64_t before = word_[w];
    word_[w] += low;
    const std::uint64_t over = word_[w] < before ? 1 : 0;
    low = carry + over;
    carry = 0;
  }
}

void TFixedSum::add(double v) {
  // Negated so that NaN is dropped too, along with zero and negatives.
  if (!(v > 0)) return;
  if (!(v < 16)) {  // beyond any probability: the most it holds
    word_.fill(~std::uint64_t{0});
    return;
  }
  int exponent = 0;
  const double m = std::frexp(v, &exponent);  // v = m * 2^exponent, 0.5 <= m < 1
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(m, 53));
  int at = exponent - 53 + kFractionBits;
  if (at < 0) {
    if (at <= -64) return;
    mantissa >>= -at;
    at = 0;
  }
  add_at(mantissa, at);
}

void TFixedSum::add(const TFixedSum& other) {
  std::uint64_t carry = 0;
  for (int w = 0; w < kWords; ++w) {
    const std::uint64_t a = word_[w], b = other.word_[w];
    const std::uint64_t sum = a + b;
    const std::uint64_t out = sum + carry;
    // At most one of the two additions can wrap, so the carry stays 0 or 1.
    carry = (sum < a ? 1 : 0) + (out < sum ? 1 : 0);
    word_[w] = out;
  }
}

bool TFixedSum::zero() const {
  for (std::uint64_t w : word_)
    if (w) return false;
  return true;
}

double TFixedSum::value() const {
  double v = 0;
  for (int w = kWords - 1; w >= 0; --w)
    v += std::ldexp(static_cast<double>(word_[w]), 64 * w - kFractionBits);
  return v;
}

std::string TFixedSum::hex() const {
  std::string out;
  char buf[17];
  for (int w = kWords - 1; w >= 0; --w) {
    if (out.empty()) {
      if (!word_[w]) continue;
      std::snprintf(buf, sizeof buf, "%llx", static_cast<unsigned long long>(word_[w]));
    } else {
      // Words below the top one keep their leading zeros, or digits would shift: words 5 and 1
      // (lowest first) give 1 followed by 0000000000000005.
      std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(word_[w]));
    }
    out += buf;
  }
  return out.empty() ? "0" : out;
}

bool TFixedSum::parse_hex(std::string_view text) {
  if (text.empty() || text.size() > kWords * 16) return false;
  word_.fill(0);
  for (int w = 0; !text.empty(); ++w) {
    const size_t take = std::min<size_t>(16, text.size());
    // Digits are taken from the end, 16 to a word, so only the top word may be short.
    const std::string_view digits = text.substr(text.size() - take);
    std::uint64_t v = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
    if (ec != std::errc() || end != digits.data() + digits.size()) return false;
    word_[w] = v;
    text.remove_suffix(take);
  }
  return true;
}

void TSeededSums::reset(int groups, int next_games) {
  next = next_games;
  alone.assign(groups, {});
  tied.assign(groups, {});
  next_mass.assign(static_cast<size_t>(groups) * 2 * next_games, {});
}

void TSeededSums::add(const TSeededSums& other) {
  for (size_t g = 0; g < alone.size(); ++g) {
    alone[g].add(other.alone[g]);
    tied[g].add(other.tied[g]);
  }
  for (size_t i = 0; i < next_mass.size(); ++i) next_mass[i].add(other.next_mass[i]);
}

void TSeededSums::add_group(int g, double alone_mass, double tied_mass, const double* next_masses) {
  alone[g].add(alone_mass);
  tied[g].add(tied_mass);
  // Each group owns 2 * next sums in a row: with 3 next games, group 2 starts at index 12.
  TFixedSum* to = next_mass.data() + static_cast<size_t>(g) * 2 * next;
  for (int k = 0; k < 2 * next; ++k) to[k].add(next_masses[k]);
}

}  // namespace chances_detail
