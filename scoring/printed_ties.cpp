#include "scoring/printed_ties.h"

#include "scoring/pool.h"
#include "scoring/tie_breaker.h"

TTieRanks printed_tie_ranks(const std::string& folder, const TPoolRules& rules) {
  TTieRanks ties;
  if (rules.tie_breaker != TTieBreaker::FinalTotal) return ties;
  const TPool pool = TPool::read(folder);
  if (pool.key_total() == kNoTieBreak) return ties;
  for (std::size_t i = 0; i < pool.files().size(); ++i)
    ties[pool.files()[i]] = tie_rank(rules, pool.brackets()[i].tie_break, pool.key_total());
  return ties;
}
