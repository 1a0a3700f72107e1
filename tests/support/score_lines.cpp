/*
 * Formats standings lines and writes a scored pool from plain numbers. score_file_of_totals fills
 * one TScoreLine per total and joins what score_line returns; write_scored_pool writes the key
 * first and then the entry files.
 */
#include "support/score_lines.h"

#include <cstdio>

#include "support/brackets.h"

std::string score_line(const TScoreLine& s) {
  char buf[256];
  int r[6];
  bool any = false;
  for (int i = 0; i < 6; ++i) any = any || s.rounds[i] != 0;
  // With no round scores, a total of 70 becomes 32, 32, 6, 0, 0, 0. A total above 192 fills all
  // six rounds and is still printed whole in its own column.
  for (int i = 0; i < 6; ++i) r[i] = any ? s.rounds[i] : 0;
  // Without round scores the total is spread over the rounds, 32 at most each.
  for (int i = 0, rest = s.total; !any && i < 6; ++i, rest -= r[i - 1])
    r[i] = rest <= 0 ? 0 : rest > 32 ? 32 : rest;
  // Names are padded but not cut, so a last name over 20 characters shifts what follows.
  std::string name = s.last;
  while (name.size() < 20) name += ' ';
  name += ' ' + s.first;
  while (name.size() < 41) name += ' ';
  char file[16];
  std::snprintf(file, sizeof file, "ENTRY%03d.QVR", s.entry);
  std::snprintf(buf, sizeof buf, "%s%3d %-12s %2d %2d %2d %2d %2d %2d %3d %3d %2d %2d \n",
                name.c_str(), s.seq, file, r[0], r[1], r[2], r[3], r[4], r[5], s.total, s.remain,
                s.fin, s.rup);
  return buf;
}

std::string score_file_of_totals(const std::vector<int>& totals) {
  std::string out;
  for (std::size_t i = 0; i < totals.size(); ++i) {
    char last[16];
    std::snprintf(last, sizeof last, "NAME%03zu", i);
    TScoreLine s;
    s.last = last;
    s.first = "X";
    s.seq = static_cast<int>(i);
    s.entry = static_cast<int>(i);
    s.total = totals[i];
    s.remain = 192;
    out += score_line(s);
  }
  return out;
}

void write_scored_pool(TestFolder& pool, int entries) {
  TPicks picks;
  first_team_key(picks, 1);
  write_key(pool, picks);
  for (int i = 0; i < entries; ++i) {
    // Entry 5 picks teams 0, 2, 4, 6 and 8, and entry 33 starts again with no picks. Only round 0
    // is rewritten; the later rounds stay as first_team_key left them.
    for (int j = 0; j < 32; ++j) picks[0][j] = j < i % 33 ? static_cast<short>(2 * j) : -1;
    char name[16];
    std::snprintf(name, sizeof name, "ENTRY%03d.QVR", i);
    write_entry(pool, name, "LAST" + std::to_string(i), "FIRST", picks);
  }
}
