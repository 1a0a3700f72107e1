// The standings ranking worked out once from the lines in memory, giving the
// order and places that the rescanning passes give.
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "core/line_reader.h"
#include "scoring/standings.h"

namespace {

// Totals the passes can choose: a pass starts below 0 and the first one
// admits nothing above 999.
constexpr int kHighestTotal = 999;
bool rankable(int total) {
  return total >= 0 && total <= kHighestTotal;
}

TStandingsJob* g_job = nullptr;

}  // namespace

void TStandingsRanking::Clear() {
  text_.clear();
  lines_.clear();
  ranked_.clear();
  repeatsLast_ = false;
  loaded_ = false;
}

void TStandingsRanking::Add(const char* line, std::size_t length) {
  lines_.push_back({text_.size(), length, standings_total(line, length)});
  text_.append(line, length);
  text_.push_back('\0');
}

bool TStandingsRanking::Load(const char* file_name) {
  Clear();
  std::FILE* fh = open_input(file_name);
  if (!fh) return false;
  // The whole file at once; it is split into lines as they would be read.
  std::string data;
  struct stat st;
  if (fstat(fileno(fh), &st) == 0 && st.st_size > 0)
    data.reserve(static_cast<std::size_t>(st.st_size));
  char chunk[16 * 1024];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, fh)) > 0) data.append(chunk, n);
  std::fclose(fh);
  text_.reserve(data.size() + data.size() / 16 + 16);
  lines_.reserve(data.size() / 64 + 16);
  for_each_standings_line(data,
                          [this](const char* line, std::size_t length) { Add(line, length); });
  Order();
  return true;
}

void TStandingsRanking::Order() {
  loaded_ = true;
  auto key = [this](std::size_t i) {
    const TLineRef& l = lines_[i];
    return std::string_view(text_.data() + l.offset,
                            std::min<std::size_t>(l.length, kRankingKeyLength));
  };

  // Total descending: the lines of each total in file order ...
  std::array<std::size_t, kHighestTotal + 2> start{};
  for (const auto& l : lines_)
    if (rankable(l.total)) ++start[kHighestTotal - l.total + 1];
  for (std::size_t t = 1; t < start.size(); ++t) start[t] += start[t - 1];
  std::vector<std::size_t> order(start.back());
  {
    auto next = start;
    for (std::size_t i = 0; i < lines_.size(); ++i)
      if (rankable(lines_[i].total)) order[next[kHighestTotal - lines_[i].total]++] = i;
  }
  // ... then by key ascending by character code; among equal keys a pass
  // keeps the first line of the file.
  for (std::size_t t = 0; t + 1 < start.size(); ++t) {
    if (start[t + 1] - start[t] < 2) continue;
    std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(start[t]),
                     order.begin() + static_cast<std::ptrdiff_t>(start[t + 1]),
                     [&key](std::size_t a, std::size_t b) { return key(a) < key(b); });
  }

  ranked_.reserve(order.size());
  int place = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const TLineRef& l = lines_[order[i]];
    const bool same_total = i > 0 && l.total == lines_[order[i - 1]].total;
    // A pass never chooses a key that is not after the last one chosen with
    // the same total, so lines with an equal total and key appear once.
    if (same_total && key(order[i]) == key(order[i - 1])) continue;
    // Competition places: equal totals share the place of the first of them.
    if (!same_total) place = static_cast<int>(ranked_.size()) + 1;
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

TStandingsJob::TStandingsJob() : outer_(g_job) {
  g_job = this;
}

TStandingsJob::~TStandingsJob() {
  g_job = outer_;
}

const TStandingsRanking* TStandingsJob::Current(const char* file_name) {
  if (!g_job) return nullptr;
  if (!g_job->read_) {
    g_job->ranking_.Load(file_name);
    g_job->read_ = true;
  }
  return &g_job->ranking_;
}
