// The Chances dialog's last exact result, kept by the window for the
// standings panel: beyond the work the panel plays out itself, it shows these
// figures instead of sampled ones, so that Can win is never blank where the
// dialog knows the answer. The result is taken only for the same pool folder,
// key, rules and entries (each file with the same picks); anything changed
// since, and it is not.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/bracket.h"
#include "scoring/chances.h"
#include "scoring/pool.h"
#include "scoring/pool_standings.h"

class TKnownChances {
 public:
  // Keeps result, played out under the key of pool (read from folder), when
  // it is exact and whole; forgets the one kept before in any case.
  void Keep(const std::string& folder, const TPool& pool, const TChancesResult& result);
  void Forget() { kept_.reset(); }
  // The kept result for the ranked entries of standings scored under key in
  // folder, its entries in the order of standings; null unless all it was
  // worked out from is the same.
  std::shared_ptr<const TChancesResult> For(const std::string& folder, const int16 key[][kSlots],
                                            const TPoolStandings& standings) const;

 private:
  struct TKept {
    std::string folder;
    TPoolKey key;
    TPoolRules rules;
    std::vector<std::string> files;
    std::vector<TEntry> entries;
    TChancesResult result;
  };
  std::shared_ptr<const TKept> kept_;
};
