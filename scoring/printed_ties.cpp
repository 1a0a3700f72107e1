/*
 * Turns each entry's guess at the final's total into a tie rank under its file name; the map stays
 * empty when no total can break ties.
 */
#include "scoring/printed_ties.h"

#include "scoring/pool.h"
#include "scoring/tie_breaker.h"

TTieRanks printed_tie_ranks(const std::string& folder, const TPoolRules& rules,
                            const std::string& key_file) {
  TTieRanks ties;
  if (rules.tie_breaker != TTieBreaker::FinalTotal) return ties;
  const TPool pool = TPool::read(folder);
  int total = pool.key_total();
  // A named key file that cannot be read gives no total: the pool's own is not fallen back on.
  if (!key_file.empty()) {
    TEntry key;
    total = read_entry_file(key_file.c_str(), key) == TEntryReadError::None ? key.tie_break
                                                                            : kNoTieBreak;
  }
  if (total == kNoTieBreak) return ties;
  for (std::size_t i = 0; i < pool.files().size(); ++i)
    ties[pool.files()[i]] = tie_rank(rules, pool.brackets()[i].tie_break, total);
  return ties;
}
