// The standings ranking worked out once from the lines in memory, giving the
// order and places that the rescanning passes give.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/line_reader.h"
#include "scoring/standings.h"

namespace {

struct TCandidate {
  int total;
  std::string_view key;  // the first 45 characters of the line
  std::size_t index;     // position in the file
};

// Totals the passes can choose: a pass starts below 0 and the first one
// admits nothing above 999.
bool rankable(int total) {
  return total >= 0 && total <= 999;
}

TStandingsJob* g_job = nullptr;

}  // namespace

bool TStandingsRanking::Load(const char* file_name) {
  ranked_.clear();
  repeatsLast_ = false;
  loaded_ = false;
  std::FILE* fh = open_input(file_name);
  if (!fh) return false;
  std::vector<std::string> lines;
  char r_s[kStandingsLineLimit];
  while (read_standings_line(fh, r_s)) lines.emplace_back(r_s);
  std::fclose(fh);
  Rank(std::move(lines));
  return true;
}

void TStandingsRanking::Rank(std::vector<std::string> lines) {
  ranked_.clear();
  repeatsLast_ = false;
  loaded_ = true;
  // A line is read as a terminated string: a zero byte ends it.
  for (auto& line : lines) line.resize(std::strlen(line.c_str()));

  std::vector<TCandidate> cands;
  cands.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int total = standings_total(lines[i].c_str());
    if (!rankable(total)) continue;
    const std::string_view line(lines[i]);
    cands.push_back({total, line.substr(0, kRankingKeyLength), i});
  }
  // Total descending, key ascending by character code; among equal totals and
  // keys a pass keeps the first line of the file.
  std::sort(cands.begin(), cands.end(), [](const TCandidate& a, const TCandidate& b) {
    if (a.total != b.total) return a.total > b.total;
    const int c = a.key.compare(b.key);
    if (c != 0) return c < 0;
    return a.index < b.index;
  });

  std::vector<std::size_t> chosen;  // indexes into cands, in ranking order
  chosen.reserve(cands.size());
  for (std::size_t i = 0; i < cands.size(); ++i) {
    const TCandidate& c = cands[i];
    // A pass never chooses a key that is not after the last one chosen with
    // the same total, so lines with an equal total and key appear once.
    if (i > 0 && c.total == cands[i - 1].total && c.key == cands[i - 1].key) continue;
    chosen.push_back(i);
    // After an empty key the next pass admits every line of that total again,
    // so the same line is chosen on every pass that follows.
    if (c.key.empty()) {
      repeatsLast_ = true;
      break;
    }
  }

  // Competition places: equal totals share the place of the first of them.
  ranked_.reserve(chosen.size());
  int place = 0;
  for (std::size_t pos = 0; pos < chosen.size(); ++pos) {
    const TCandidate& c = cands[chosen[pos]];
    if (pos == 0 || c.total != cands[chosen[pos - 1]].total) place = static_cast<int>(pos) + 1;
    ranked_.push_back({place, std::move(lines[c.index])});  // keys no longer read
  }
}

const TRankedLine* TStandingsRanking::At(int pos) const {
  if (pos < 0) return nullptr;
  if (static_cast<std::size_t>(pos) < ranked_.size()) return &ranked_[pos];
  if (repeatsLast_ && !ranked_.empty()) return &ranked_.back();
  return nullptr;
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
