/*
 * Reads the folder into a TPool and ranks that, unless stop was set by then.
 */
#include "scoring/pool_standings.h"

#include "scoring/pool.h"

TPoolStandings read_pool_standings(const std::string& folder, const std::atomic<bool>* stop) {
  const TPool pool = TPool::read(folder, stop);
  if (stop && *stop) return {};
  return pool.standings(stop);
}
