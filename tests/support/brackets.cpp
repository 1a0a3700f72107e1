/*
 * Fills pick arrays by simple rules and turns them into the texts and files that tests read. The
 * winner of slot j plays next in slot j / 2 of the following round, and the index arithmetic rests
 * on that. Keys start from the first-team bracket and have games reopened with -1.
 */
#include "support/brackets.h"

#include <cstdio>
#include <sstream>

#include "core/entry_import.h"

void first_team_bracket(TPicks& p) {
  clear_picks(p);
  // A game in round r spans 2 << r teams, so slot 3 of round 1 goes to team 12.
  for (int r = 0; r < 6; ++r)
    for (int j = 0; j < (32 >> r); ++j) p[r][j] = static_cast<short>(j * (2 << r));
}

void first_team_key(TPicks& p, int decided_rounds) {
  first_team_bracket(p);
  for (int r = decided_rounds; r < 6; ++r)
    for (int j = 0; j < 32; ++j) p[r][j] = -1;
}

void key_with_open(TPicks& key, const std::vector<std::pair<int, int>>& open) {
  first_team_key(key, 6);
  for (const auto& [round, slot] : open) key[round][slot] = -1;
}

void carry(TPicks& p, int team, int last_round) {
  // Team 12 takes slots 6, 3, 1, 0, 0, 0 in turn. Other slots keep their picks, so rounds after
  // last_round may still name a team beaten here.
  for (int r = 0; r <= last_round; ++r) p[r][team >> (r + 1)] = static_cast<short>(team);
}

std::string entry_file_text(const std::string& name, const std::string& last,
                            const std::string& first, const TPicks& p) {
  return entry_text("QUORVANE DATA FILE " + name, last, first, p);
}

std::string key_file_text(const TPicks& p) {
  return entry_file_text("RESULT.QVR", "", "*** RESULT KEY ***", p);
}

void write_entry(const TestFolder& pool, const std::string& name, const std::string& last,
                 const std::string& first, const TPicks& p) {
  pool.write(name, entry_file_text(name, last, first, p));
}

void write_key(const TestFolder& pool, const TPicks& p) {
  pool.write("RESULT.QVR", key_file_text(p));
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  // A final line end adds no empty line, and a CR before the line feed stays in the line.
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

void varied_bracket(TPicks& p, unsigned seed) {
  clear_picks(p);
  for (int r = 0; r < 6; ++r) {
    for (int j = 0; j < (32 >> r); ++j) {
      // Unsigned arithmetic wraps, so a seed gives the same bracket on every run.
      seed = seed * 1103515245u + 12345u;
      const int side = (seed >> 16) % 5 == 0 ? 1 : 0;
      p[r][j] = r == 0 ? static_cast<short>(2 * j + side) : p[r - 1][2 * j + side];
    }
  }
}

std::string crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string csv_row(const std::string& last, const std::string& first, const TPicks& p,
                    const char* team_format) {
  // This last comma and the one put before each team leave the third column empty.
  std::string row = last + "," + first + ",";
  for (int g = 0; g < kGames; ++g) {
    const TGameSlot at = game_slot(g);
    // An open game keeps its column, with nothing in it.
    char team[32] = "";
    if (p[at.round][at.slot] >= 0)
      std::snprintf(team, sizeof team, team_format, p[at.round][at.slot]);
    row += std::string(",") + team;
  }
  return row + "\r\n";
}
