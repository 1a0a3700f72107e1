/*
 * Ranks standings lines without sorting: each pass reads the whole file again to pick one line,
 * given the score and name picked by the pass before.
 */
#include "support/reference_ranking.h"

#include <cstring>

#include "scoring/standings_ranking.h"
#include "sys/text_lines.h"

std::vector<TRankedLine> rank_by_rescanning(std::FILE* fh, int first, int last) {
  std::vector<TRankedLine> out;
  int line_no = 2;
  int place = 1;
  int prev_place = 1;
  char prev_name[kRankingKeyLength + 1] = "";
  int prev_max_score = 999;
  int pl_ct = 0;
  char r_s[kStandingsLineLimit];
  char current_name[kRankingKeyLength + 1];
  char current_str[kStandingsLineLimit];
  int found_one;
  do {
    found_one = 0;
    int current_max_score = -1;
    current_name[0] = '\0';
    current_str[0] = '\0';
    std::rewind(fh);
    TTextReader reader(fh);
    while (reader.read_line(r_s, sizeof r_s)) {
      if (get_next_contstnt(prev_max_score, current_max_score, prev_name, current_name, r_s,
                            current_str, sizeof current_str))
        found_one = 1;
    }
    // Equal scores share the earlier place while line_no still advances, so 90, 90, 80 get places
    // 1, 1, 3.
    if (current_max_score == prev_max_score) {
      place = prev_place;
    } else {
      prev_place = place;
    }
    // Lines before first are still picked, which keeps places counted from the top; first 2 and
    // last 4 return the third and fourth.
    if (found_one && pl_ct >= first) out.push_back({place, current_str});
    ++line_no;
    place = line_no - 1;
    std::memcpy(prev_name, current_name, sizeof prev_name);
    prev_max_score = current_max_score;
    ++pl_ct;
  } while (found_one && pl_ct < last);
  return out;
}
