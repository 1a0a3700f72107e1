// Scoring one bracket against a result key.
#pragma once

#include "core/bracket.h"

// What one scored bracket earns.
struct TEntryScore {
  int round[kRounds] = {};  // points won in rounds 1 to 6
  int total = 0;
  int remaining = 0;    // points still to be won
  int final_pick = -1;  // the team picked as champion
  int runup_pick = -1;  // the other finalist picked
};

// Scores picks against rslt_key. The picks are changed on the way: a wrong
// pick or no pick in a decided game becomes -1, and so does every later pick
// of a team that can no longer get there.
TEntryScore score_picks(int16 picks[][kSlots], const int16 rslt_key[][kSlots]);
// The finalist and runner-up as picked, before scoring changes any pick.
void take_finalists(const int16 picks[][kSlots], TEntryScore& s);
// Scores rounds first to last - 1 (indexes) of picks whose earlier rounds are
// scored already. Round by round gives the same as score_picks: a round's
// points, erasures and remaining points depend only on that round and the
// rounds before it.
void score_rounds(int16 picks[][kSlots], const int16 rslt_key[][kSlots], int first, int last,
                  TEntryScore& s);

// Rounds 1 to 3 of an entry scored once against the keys of one generation
// (keys whose first three rounds are the same); only the later rounds are
// scored for each key. Late in the tournament the keys differ only there.
constexpr int kMemoRounds = 3;
struct TEntryMemo {
  int generation = -1;
  TEntryScore score;
  // The last memo round and the rounds after it, as the memo rounds left them.
  int16 tail[kRounds - kMemoRounds + 1][kSlots >> (kMemoRounds - 1)] = {};
};
// The same as score_picks on a copy of picks, with memo made anew when it
// belongs to another generation.
void score_with_memo(const int16 picks[][kSlots], TEntryMemo& memo, const int16 rslt_key[][kSlots],
                     int generation, TEntryScore& s);
