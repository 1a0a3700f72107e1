// The standings as pages to put on the web or send round: an index of the
// standings (sortable and filterable in the browser), a page for each entry
// with its bracket drawn and marked against the key, a page of how often
// each team was picked, and the rooting guide where the chances give one.
// Every page stands alone (core/site_page.h).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "scoring/chances.h"
#include "scoring/pool.h"

// Chances are played out exactly up to this many open games, which takes
// seconds for 1000 entries (the walk's time grows with the outcomes far more
// than with the entries: 31 open games take minutes even for two); beyond,
// they are estimated from sampled outcomes, and the pages say so.
constexpr int kSiteExactGames = 24;
static_assert(kSiteExactGames <= kMaxExactGames);

struct TSiteOptions {
  std::string pool_name;  // POOL.QVS "name"; the pages say "Standings" without one
  std::string date;       // when the pages were made, as they show it
  // Threads, progress and cancel; the samples and seed of a sampled run.
  TChancesOptions chances;
  // A note shown beside an entry's name on every page, by the entry's file
  // name: where a check of the sealed entries puts "changed after lock".
  std::map<std::string, std::string> entry_notes;
  // Under the heading of every page while the entries are locked: what the
  // check found; else empty.
  std::string lock_note;
};

struct TSitePage {
  std::string file;  // a bare file name: "index.html", "entry-ENTRY003.html"
  std::string html;
};

struct TStandingsSite {
  std::vector<TSitePage> pages;  // index.html first
  bool cancelled = false;        // stopped by options.chances.cancel: no pages
  std::string error;             // the settings file's bad line: no pages
};

// The file name of an entry's page: "entry-", the name of its file without
// ".QVR" (each character other than a letter, a digit, "-" and "_" as "_"),
// ".html". Two entries whose pages would have the same name but for letter
// case get "-2", "-3" ... before ".html" on the pages.
std::string entry_page_name(const std::string& entry_file);

// The pages of pool under its own key and rules.
TStandingsSite standings_site(const TPool& pool, const TSiteOptions& options);
