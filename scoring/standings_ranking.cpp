// The standings ranking worked out once from the lines in memory, giving the
// order and places that the rescanning passes give.
#include "scoring/standings_ranking.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstring>

#include "core/text_helpers.h"
#include "scoring/standings_line.h"
#include "sys/file_input.h"
#include "sys/text_lines.h"

namespace {

// Totals the passes can choose: a pass starts below 0 and the first one
// admits nothing above 999 (in the usual layout; a wider one admits up to
// its highest total).
constexpr int kHighestTotal = 999;

}  // namespace

int standings_total(const char* r_s) {
  return standings_total(r_s, std::strlen(r_s));
}

int standings_total(const char* r_s, std::size_t len, std::size_t column) {
  // "%d": white space, a sign, then digits; a value beyond an int is held at
  // the int's limit.
  if (len <= column) return 0;
  const TScannedNumber v = scan_number(r_s + column, len - column);
  if (!v.found) return 0;
  return static_cast<int>(std::clamp<long long>(v.value, INT_MIN, INT_MAX));
}

int get_next_contstnt(int prev_max_score, int& current_max_score, const char* prev_name,
                      char* current_name, const char* r_s, char* current_str,
                      std::size_t str_size) {
  char test_name[kRankingKeyLength + 1];
  std::strncpy(test_name, r_s, kRankingKeyLength);
  test_name[kRankingKeyLength] = '\0';
  const int test_score = standings_total(r_s);

  // Chosen by an earlier pass already: a higher total.
  if (test_score > prev_max_score) return 0;
  // The current candidate ranks higher, or at least as high.
  if (current_max_score > test_score) return 0;
  if (test_score == current_max_score && std::strcmp(test_name, current_name) >= 0) return 0;
  // Chosen by an earlier pass already: the same total, a key not after the last.
  if (test_score == prev_max_score && prev_name[0] != '\0' &&
      std::strcmp(test_name, prev_name) <= 0)
    return 0;

  std::snprintf(current_str, str_size, "%s", r_s);
  std::memcpy(current_name, test_name, sizeof test_name);
  current_max_score = test_score;
  return 1;
}

void TStandingsRanking::Clear() {
  text_.clear();
  lines_.clear();
  ranked_.clear();
  repeatsLast_ = false;
  loaded_ = false;
  tooLong_ = false;
}

namespace {

// The tie rank of a standings line by the file its file-name column names.
int line_tie_rank(const char* line, std::size_t length, const TTieRanks& ties) {
  constexpr auto kFileColumn = static_cast<std::size_t>(kColFileName);
  constexpr auto kFileWidth = static_cast<std::size_t>(kFileNameWidth);
  if (ties.empty()) return 0;
  std::string_view file;
  if (length > kFileColumn)
    file = std::string_view(line + kFileColumn, std::min(kFileWidth, length - kFileColumn));
  while (!file.empty() && (file.back() == ' ' || file.back() == '\n' || file.back() == '\r'))
    file.remove_suffix(1);
  const auto it = ties.find(file);
  return it == ties.end() ? INT_MAX : it->second;
}

}  // namespace

void TStandingsRanking::Add(const char* line, std::size_t length, const TTieRanks& ties,
                            std::size_t total_column) {
  lines_.push_back({text_.size(), length, standings_total(line, length, total_column),
                    ties.empty() ? 0 : line_tie_rank(line, length, ties)});
  text_.append(line, length);
  text_.push_back('\0');
}

bool TStandingsRanking::Load(const char* file_name, const TTieRanks& ties,
                             const TStandingsLayout& layout) {
  Clear();
  std::string data;
  const TReadStatus status = read_file(file_name, data, kStandingsFileLimit).status;
  if (status == TReadStatus::TooLong) tooLong_ = true;
  if (status == TReadStatus::NotOpened || status == TReadStatus::TooLong) return false;
  LoadText(data, ties, layout);
  return true;
}

void TStandingsRanking::LoadText(std::string_view data, const TTieRanks& ties,
                                 const TStandingsLayout& layout) {
  Clear();
  text_.reserve(data.size() + data.size() / 16 + 16);
  lines_.reserve(data.size() / 64 + 16);
  // Split as the ranking's passes read the file.
  TTextReader reader(data);
  char line[kStandingsLineLimit];
  const auto total_column = static_cast<std::size_t>(layout.total_column());
  while (reader.read_line(line, sizeof line)) Add(line, std::strlen(line), ties, total_column);
  Order(!ties.empty(), std::max(kHighestTotal, layout.highest_total()));
}

void TStandingsRanking::Order(bool tied_by_rank, int highest) {
  loaded_ = true;
  auto key = [this](std::size_t i) {
    const TLineRef& l = lines_[i];
    return std::string_view(text_.data() + l.offset,
                            std::min<std::size_t>(l.length, kRankingKeyLength));
  };

  const auto rankable = [highest](int total) { return total >= 0 && total <= highest; };
  // Total descending: the lines of each total in file order ...
  std::vector<std::size_t> start(static_cast<std::size_t>(highest) + 2);
  for (const auto& l : lines_)
    if (rankable(l.total)) ++start[static_cast<std::size_t>(highest - l.total + 1)];
  for (std::size_t t = 1; t < start.size(); ++t) start[t] += start[t - 1];
  std::vector<std::size_t> order(start.back());
  {
    auto next = start;
    for (std::size_t i = 0; i < lines_.size(); ++i)
      if (rankable(lines_[i].total))
        order[next[static_cast<std::size_t>(highest - lines_[i].total)]++] = i;
  }
  // ... then by key ascending by character code; among equal keys a pass
  // keeps the first line of the file.
  for (std::size_t t = 0; t + 1 < start.size(); ++t) {
    if (start[t + 1] - start[t] < 2) continue;
    std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(start[t]),
                     order.begin() + static_cast<std::ptrdiff_t>(start[t + 1]),
                     [&](std::size_t a, std::size_t b) {
                       if (tied_by_rank && lines_[a].tie_rank != lines_[b].tie_rank)
                         return lines_[a].tie_rank < lines_[b].tie_rank;
                       return key(a) < key(b);
                     });
  }

  ranked_.reserve(order.size());
  int place = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const TLineRef& l = lines_[order[i]];
    const bool same_total = i > 0 && l.total == lines_[order[i - 1]].total;
    // A pass never chooses a key that is not after the last one chosen with
    // the same total, so lines with an equal total and key appear once.
    const bool same_rank = same_total && l.tie_rank == lines_[order[i - 1]].tie_rank;
    if (same_rank && key(order[i]) == key(order[i - 1])) continue;
    // Competition places: equal totals (and tie ranks) share the place of the
    // first of them.
    if (!same_rank) place = static_cast<int>(ranked_.size()) + 1;
    ranked_.push_back({place, order[i]});
    // After an empty key the next pass admits every line of that total again,
    // so the same line is chosen on every pass that follows.
    if (l.length == 0) {
      repeatsLast_ = true;
      break;
    }
  }
}

TRankedView TStandingsRanking::At(int pos) const {
  if (pos < 0 || ranked_.empty()) return {};
  const auto upos = static_cast<std::size_t>(pos);
  if (upos >= ranked_.size() && !repeatsLast_) return {};
  const TPlaced& p = ranked_[std::min(upos, ranked_.size() - 1)];
  const TLineRef& l = lines_[p.line];
  return {p.place, text_.data() + l.offset, l.length};
}

int TStandingsRanking::Count() const {
  return repeatsLast_ ? -1 : static_cast<int>(ranked_.size());
}
