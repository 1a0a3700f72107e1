/*
 * Builds the HTML pages of a standings site from a pool and hands them back as file names with
 * their text. One builder object does a single run in a fixed order: rank the entries, play out
 * the chances where the rules allow it, gather the per-entry data, then render. The page functions
 * are const and read the shared members, so page names, the guide flag and the chances must all be
 * settled before the first page is made. A settings error or a cancellation ends the run with no
 * pages. Pool texts are kept unescaped and escaped at the point where they enter the markup.
 */
#include "scoring/standings_site.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <unordered_map>

#include "core/bracket_svg.h"
#include "core/display_name.h"
#include "core/html_text.h"
#include "core/pool_rules.h"
#include "core/site_page.h"
#include "scoring/chances_report.h"
#include "scoring/payouts.h"

namespace {

// These fixed names serve both as file names and as link targets. They cannot clash with an
// entry's page, since those names all begin with "entry-".
constexpr char kPopularityPage[] = "popularity.html";
constexpr char kRootingPage[] = "rooting.html";

// The round a pick of round r takes its team to.
constexpr const char* kReached[kRounds] = {"Round of 32", "Round of 16", "Quarterfinals",
                                           "Semifinals",  "Final",       "Champion"};

std::string esc(const std::string& s) {
  return html_escape(s);
}

// t counts from 0, so an unnamed team at index 4 is shown as "Team 5". An index outside the
// bracket gives an empty text instead of reading past the team list. The result is not escaped.
std::string team_text(const TPool& pool, int t) {
  if (t < 0 || t >= kTeams) return "";
  const std::string& name = pool.teams()[t];
  return name.empty() ? "Team " + std::to_string(t + 1) : name;
}

// The format must take exactly one double. Text beyond 63 characters is cut.
std::string formatted(const char* format, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

// A chance as the pages show it, as HTML: one decimal, and never 0% or 100%
// for one that is not.
std::string percent(double v) {
  // The cutoffs follow the rounding of one decimal: 0.03 would print as "0.0%" and 99.97 as
  // "100.0%", so they become "<0.1%" and ">99.9%". The result already holds entities, so running
  // it through esc would show them literally.
  if (v <= 0) return "0%";
  if (v < 0.05) return "&lt;0.1%";
  if (v >= 100) return "100%";
  if (v > 99.95) return "&gt;99.9%";
  return formatted("%.1f%%", v);
}

// A table cell of a figure: its value to sort by, and its text.
std::string num_cell(const std::string& sort_value, const std::string& text) {
  // Both arguments go in as they are, so text must already be escaped. An empty sort value goes
  // with an empty cell, for a figure that is not known.
  return "<td class=\"num\" data-v=\"" + sort_value + "\">" + text + "</td>";
}
std::string num_cell(long long v) {
  return num_cell(std::to_string(v), std::to_string(v));
}
// An unknown chance gives a blank cell, which keeps it apart from a chance worked out as 0%. The
// sort value keeps nine significant digits, so 12.34 and 12.31 still sort apart though both read
// "12.3%".
std::string chance_cell(bool known, double v) {
  return known ? num_cell(formatted("%.9g", v), percent(v)) : num_cell("", "");
}

// A heading that sorts its column; first: the order of the first click.
std::string sort_heading(const char* text, bool numeric, const char* first = "ascending",
                         const char* tip = nullptr, const char* sorted = "none") {
  // The text and the tip are not escaped here; callers pass literals. aria-sort tells the column's
  // present state, while data-first tells the order a first click should give.
  std::string out = "<th scope=\"col\"";
  if (numeric) out += " class=\"num\"";
  out += std::string(" aria-sort=\"") + sorted + "\" data-first=\"" + first + "\"";
  if (tip) out += std::string(" title=\"") + tip + "\"";
  return out + "><button type=\"button\">" + text + "</button></th>";
}

// The sentences spell out 63, so they must be changed together with kGames.
std::string key_state(const TPool& pool) {
  const int decided = decided_games(pool.key());
  if (decided == 0) return "before the first game";
  if (decided == kGames) return "after all 63 games";
  return "after " + std::to_string(decided) + " of 63 games";
}

// The file name stands in for an empty display name, so that the entry's link and heading still
// have text.
std::string entry_name(const TEntry& e, const std::string& file) {
  const std::string name = display_name(e);
  return name.empty() ? file : name;
}

// Everything the pages say of one entry.
struct TSiteEntry {
  // Points into the builder's standings_.entries, as chances points into result_.entries. Neither
  // vector may change once the entries are gathered.
  const TPoolEntry* standing = nullptr;
  const TEntryChances* chances = nullptr;  // null when not worked out
  // The position in pool_.files(), which is also the position in result_.entries. It stays -1 when
  // there are no chances, so test chances before using it.
  int index = -1;                          // in the chances result
  std::string page;
  std::string name;  // as shown, not escaped
  std::string note;  // not escaped
};

// Keeps references to the pool and the options, so both must outlive it. Meant for one build()
// each: gather() appends to entries_ and nothing clears it.
class TSiteBuilder {
 public:
  TSiteBuilder(const TPool& pool, const TSiteOptions& options) : pool_(pool), options_(options) {}

  TStandingsSite build() {
    TStandingsSite site;
    standings_ = pool_.standings(options_.chances.cancel);
    if (!standings_.settings_error.empty()) {
      site.error = standings_.settings_error;
      return site;
    }
    play_out();
    // play_out() may return without running the engine, and then result_ tells nothing of a
    // cancel. Reading the caller's flag as well covers that case and a cancel that came during the
    // standings.
    if (result_.cancelled || (options_.chances.cancel && *options_.chances.cancel)) {
      site.cancelled = true;
      return site;
    }
    gather();
    // The index must stay the first page: publish_standings writes pages[0] last, so that its
    // links already lead somewhere.
    site.pages.push_back({"index.html", index_page()});
    for (const TSiteEntry& e : entries_) site.pages.push_back({e.page, entry_page(e)});
    site.pages.push_back({kPopularityPage, popularity_page()});
    // The same flag decides whether nav() links to this page, so the link and the page appear
    // together.
    if (has_guide_) site.pages.push_back({kRootingPage, rooting_page()});
    return site;
  }

 private:
  // Who can still win is played out where the engine counts the pool's rules
  // (the one test of that, here and in chances_note).
  void play_out() {
    chances_known_ = chances_count_pool(pool_.rules(), pool_.key_total());
    if (!chances_known_) return;
    // Games not yet decided in the key. Above kSiteExactGames the outcomes are sampled instead of
    // played out one by one, as their number doubles with each open game.
    const int open = kGames - decided_games(pool_.key());
    TChancesOptions options = options_.chances;
    // These three settings are set whatever the caller chose, on a copy, as options_ is const. The
    // other chance settings, the cancel flag among them, pass through.
    options.force_sampling = open > kSiteExactGames;
    options.expected = true;
    options.real_total = pool_.key_total();
    result_ = pool_.chances(pool_.key(), options);
  }

  void gather() {
    // The standings list entries in their own order, while the chances are found by position in
    // pool_.files(). This map leads from the one to the other by file name; emplace keeps the
    // first position if a name occurs twice.
    std::unordered_map<std::string, int> by_file;
    for (std::size_t i = 0; i < pool_.files().size(); ++i)
      by_file.emplace(pool_.files()[i], static_cast<int>(i));
    std::set<std::string> pages_taken;  // without regard to case, for any file system
    for (const TPoolEntry& s : standings_.entries) {
      TSiteEntry e;
      e.standing = &s;
      // An entry goes without chances when its file is not in the list, when nothing was played
      // out, or when the result holds fewer entries than its position needs.
      if (const auto it = by_file.find(s.file_name);
          it != by_file.end() && chances_known_ && it->second < int(result_.entries.size())) {
        e.index = it->second;
        e.chances = &result_.entries[it->second];
        // One entry with a game that moves its chance is enough to call for the guide page.
        has_guide_ |= !rooting_moves(result_, it->second).empty();
      }
      const std::string first = entry_page_name(s.file_name);
      // Cuts the five characters of ".html", which entry_page_name always puts at the end.
      const std::string base = first.substr(0, first.size() - 5);  // without ".html"
      std::string page = first;
      // The insert both tests a name and reserves it. If "entry-Al_B.html" is taken,
      // "entry-al_b.html" is refused and becomes "entry-al_b-2.html". Numbered names are reserved
      // too, so a later entry whose own name is "entry-al_b-2.html" moves on to
      // "entry-al_b-2-2.html".
      for (int n = 2; !pages_taken.insert(lowered(page)).second; ++n)
        page = base + "-" + std::to_string(n) + ".html";
      e.page = page;
      e.name = entry_name(s.entry, s.file_name);
      // Notes are keyed by the entry's file name, as add_lock_notes fills them, not by the name
      // shown.
      if (const auto it = options_.entry_notes.find(s.file_name); it != options_.entry_notes.end())
        e.note = it->second;
      entries_.push_back(std::move(e));
    }
  }

  // ASCII letters suffice, because entry_page_name has already turned every other character but
  // digits, "-" and "_" into "_".
  static std::string lowered(std::string s) {
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
  }

  // Without an entry fee there is no pot, and the pot line, the payout and the expected winnings
  // are left out everywhere.
  bool payouts() const { return pool_.rules().fee_cents > 0; }
  // The expected winnings, where the chances worked them out.
  bool expected() const { return payouts() && chances_known_ && result_.payouts; }
  // An entry's expected winnings as shown: "~" before them when estimated.
  std::string expected_text(const TEntryChances& c) const {
    // The engine's expected value is in whole money units, so 7.5 becomes 750 cents here.
    // payout_cents in the standings is already in cents and is only rounded.
    return (result_.payouts_exact ? "" : "~") +
           format_money(pool_.rules(), std::llround(c.expected * 100));
  }

  std::string title() const {
    return options_.pool_name.empty() ? std::string("Standings") : options_.pool_name;
  }

  // "Yes", "No" or blank: played out exactly where the chances were, else as
  // the standings tell it.
  TCanWin can_win(const TSiteEntry& e) const {
    // When every outcome was played out, a single one finishing first, alone or tied, proves
    // "Yes", and none proves "No". Sampling may miss a rare win, so no sampled count is used and
    // the standings' own answer stands.
    if (e.chances && result_.exact)
      return e.chances->won_alone + e.chances->tied_first > 0 ? TCanWin::Yes : TCanWin::No;
    return e.standing->can_win;
  }

  std::string state_line() const {
    return "<p class=\"state\">" + esc(options_.date) + ", " + key_state(pool_) + ".</p>\n";
  }

  std::string chances_note() const {
    // This sentence must name the same limits that chances_count_pool tests.
    if (!chances_known_)
      return "Who can still win and the chances are not worked out under these rules yet "
             "(totals above 16000, or tied totals ranked by the final's total).";
    // The sampled sentence has about 215 characters before its numbers are filled in, and snprintf
    // cuts at 255. Make the buffer larger before adding to the wording.
    char text[256];
    if (result_.exact)
      std::snprintf(text, sizeof text,
                    "Chances of finishing first, alone or tied: every outcome of the %d open "
                    "games played out, each game a coin flip, and weighed by the seeds.",
                    result_.open_games);
    else
      std::snprintf(text, sizeof text,
                    "Chances of finishing first, alone or tied: estimated from %llu sampled "
                    "outcomes of the %d open games (95%% margin %.2f points), each game a coin "
                    "flip, and as many weighed by the seeds; best and worst places are not "
                    "worked out.",
                    static_cast<unsigned long long>(result_.outcomes), result_.open_games,
                    result_.margin);
    return text;
  }

  // Begins with a space so that it can follow a name directly, and is empty when there is no note.
  std::string flag(const TSiteEntry& e) const {
    return e.note.empty() ? "" : " <span class=\"flag\">" + esc(e.note) + "</span>";
  }

  std::string lock_line() const {
    return options_.lock_note.empty() ? ""
                                      : "<p class=\"note\">" + esc(options_.lock_note) + "</p>\n";
  }

  // Leaves the header element open: index_page adds the navigation and closes it.
  std::string header() const {
    std::string out = "<header>\n<h1>" + esc(title()) + "</h1>\n" + state_line() + lock_line();
    if (!default_rules(pool_.rules()))
      out += "<p class=\"note\">" + esc(describe_rules(pool_.rules())) + "</p>\n";
    // The pot is counted from the entries in the standings, so files that could not be read add
    // nothing to it.
    if (payouts())
      out += "<p class=\"note\">Pot " +
             esc(format_money(pool_.rules(), pot_cents(pool_.rules(), entries_.size()))) +
             " from " + std::to_string(entries_.size()) + " entries.</p>\n";
    out += "<p class=\"note\">" + esc(chances_note()) + "</p>\n";
    return out;
  }

  // index asks for a link back to the standings; the index page itself passes false.
  std::string nav(bool index) const {
    std::string out = "<nav>";
    if (index) out += "<a href=\"index.html\">Standings</a>";
    out += std::string("<a href=\"") + kPopularityPage + "\">Pick popularity</a>";
    if (has_guide_)
      out += std::string("<a href=\"") + kRootingPage + "\">What the next games mean</a>";
    return out + "</nav>\n";
  }

  std::string place_text(int place) const {
    return place == kUnknownPlace ? "" : std::to_string(place);
  }

  std::string index_page() const {
    std::string body = header() + nav(false) + "</header>\n<main>\n";
    // data-filter repeats the id of the table below, and the span's id is that same word with
    // "-shown". Rename all three together.
    body +=
        "<div class=\"filter\"><label>Find a name <input type=\"search\" data-filter=\"standings\" "
        "autocomplete=\"off\"></label><span id=\"standings-shown\"></span></div>\n";
    body += "<div class=\"scroll\"><table id=\"standings\" class=\"sortable\">\n<thead><tr>";
    // Marked as sorted from the start. The rows are written in the order of standings_.entries, so
    // the mark relies on that order being by place.
    body += sort_heading("Place", true, "ascending", nullptr, "ascending");
    body += sort_heading("Name", false);
    body += sort_heading("Total", true, "descending");
    body += sort_heading("Remaining", true, "descending", "points still to be won");
    body += sort_heading("Maximum", true, "descending", "the most points it can still reach");
    body += sort_heading("Can win", false, "descending", "can it still finish first");
    body += sort_heading("Chance", true, "descending",
                         "of finishing first, alone or tied, every open game a coin flip");
    body += sort_heading("Seeded", true, "descending",
                         "of finishing first, alone or tied, the games weighed by the seeds");
    body += sort_heading("Best", true, "ascending", "the best place it can still finish");
    body += sort_heading("Worst", true, "ascending", "the worst place it can still finish");
    // The payout and expected headings appear under the same tests as their cells in the row loop.
    // If one side changes alone, the later columns shift away from their headings.
    if (payouts()) body += sort_heading("Payout", true, "descending", "what it takes now");
    if (expected())
      body += sort_heading("Expected", true, "descending",
                           "its mean payout over the outcomes, every open game a coin flip");
    body += sort_heading("Entry", false);
    body += "</tr></thead>\n<tbody>\n";
    for (const TSiteEntry& e : entries_) {
      const TPoolEntry& s = *e.standing;
      // Holds the shown name and the file name together, so that a search can match either.
      body += "<tr data-name=\"" + esc(e.name + " " + s.file_name) + "\">";
      body += num_cell(s.place);
      body += "<td class=\"name\"><a href=\"" + esc(e.page) + "\">" + esc(e.name) + "</a>" +
              flag(e) + "</td>";
      body += num_cell(s.score.total);
      body += num_cell(s.score.remaining);
      // The points won plus those still open: a total of 48 with 20 remaining gives 68.
      body += num_cell(s.score.total + s.score.remaining);
      const TCanWin can = can_win(e);
      body += can == TCanWin::Yes  ? "<td class=\"yes\" data-v=\"1\">Yes</td>"
              : can == TCanWin::No ? "<td class=\"no\" data-v=\"0\">No</td>"
                                   : "<td data-v=\"\"></td>";
      const TEntryChances* c = e.chances;
      // The pointer itself serves as the "known" argument, and the conditional keeps a null one
      // from being read.
      body += chance_cell(c, c ? c->chance + c->tie_chance : 0);
      body += chance_cell(c, c ? c->seeded_chance + c->seeded_tie_chance : 0);
      // Best and worst are blank both for an entry without chances and for one whose places were
      // not worked out, as with sampling.
      for (const int place :
           {c ? c->best_place : kUnknownPlace, c ? c->worst_place : kUnknownPlace})
        body += place == kUnknownPlace ? num_cell("", "") : num_cell(place);
      if (payouts()) {
        // A shared prize can leave fractions of a cent. Rounding once gives the sort value and the
        // shown text the same amount.
        const long long cents = std::llround(s.payout_cents);
        body += num_cell(std::to_string(cents), esc(format_money(pool_.rules(), cents)));
      }
      // The column exists for the whole table, so an entry without chances still needs an empty
      // cell. The sort value is plain cents, free of the "~" and the currency text.
      if (expected()) {
        body += c ? "<td class=\"num expected\" data-v=\"" +
                        std::to_string(std::llround(c->expected * 100)) + "\">" +
                        esc(expected_text(*c)) + "</td>"
                  : "<td class=\"num expected\" data-v=\"\"></td>";
      }
      body += "<td>" + esc(s.file_name) + "</td>";
      body += "</tr>\n";
    }
    body += "</tbody></table></div>\n";
    if (!standings_.unreadable.empty()) {
      body +=
          "<p class=\"note\">Entry files that could not be read, and are not in the "
          "standings:";
      for (const std::string& f : standings_.unreadable) body += " " + esc(f);
      body += "</p>\n";
    }
    return site_page(title(), body + "</main>");
  }

  // The games that move entry e's chance, as a table; "" when none does.
  std::string rooting_table(const TSiteEntry& e) const {
    if (!e.chances) return "";
    // Each value is a position in result_.next_games and equally in the entry's rooting list,
    // which run side by side.
    const std::vector<size_t> moves = rooting_moves(result_, e.index);
    if (moves.empty()) return "";
    const TEntryChances& c = *e.chances;
    std::string out = "<p>Its chance now: " + percent(c.chance + c.tie_chance) + " (seeded " +
                      percent(c.seeded_chance + c.seeded_tie_chance) + ")" +
                      (result_.exact ? "" : ", estimated") + ".</p>\n";
    out +=
        "<div class=\"scroll\"><table class=\"guide\">\n<thead><tr><th scope=\"col\">Next "
        "game</th><th scope=\"col\">If "
        "this team wins</th><th scope=\"col\" class=\"num\">Chance</th><th scope=\"col\" "
        "class=\"num\">Seeded</th></tr>"
        "</thead>\n";
    for (const size_t k : moves) {
      const TNextGame& g = result_.next_games[k];
      const TRootingChance& r = c.rooting[k];
      // Each game is a table body of its own with two rows, one per team, and the game cell spans
      // both. Game numbers count from 0 inside and from 1 on the page.
      out += "<tbody><tr><td rowspan=\"2\">Game " + std::to_string(g.game + 1) + "</td><td>" +
             esc(team_text(pool_, g.team_a)) + "</td><td class=\"num\">" + percent(r.chance_if_a) +
             "</td><td class=\"num\">" + percent(r.seeded_if_a) + "</td></tr>\n<tr><td>" +
             esc(team_text(pool_, g.team_b)) + "</td><td class=\"num\">" + percent(r.chance_if_b) +
             "</td><td class=\"num\">" + percent(r.seeded_if_b) + "</td></tr></tbody>\n";
    }
    return out + "</table></div>\n";
  }

  std::string entry_page(const TSiteEntry& e) const {
    const TPoolEntry& s = *e.standing;
    std::string body = "<header>\n" + nav(true) + "<h1>" + esc(e.name) + flag(e) + "</h1>\n" +
                       state_line() + lock_line();
    body += "<div class=\"figures\"><span>" + esc(s.file_name) + "</span><span>Place " +
            std::to_string(s.place) + "</span><span>Total " + std::to_string(s.score.total) +
            "</span><span>Remaining " + std::to_string(s.score.remaining) +
            "</span><span>Maximum " + std::to_string(s.score.total + s.score.remaining) + "</span>";
    const TCanWin can = can_win(e);
    // Where the index leaves a blank cell, this page drops the figure altogether; the places, the
    // payout and the tie-breaker guess below are treated the same way.
    if (can != TCanWin::Unknown)
      body += std::string("<span>Can win: ") + (can == TCanWin::Yes ? "Yes" : "No") + "</span>";
    if (const TEntryChances* c = e.chances) {
      body += "<span>Chance " + percent(c->chance + c->tie_chance) + " (seeded " +
              percent(c->seeded_chance + c->seeded_tie_chance) + ")</span>";
      // Only the best place is tested; the worst is taken to be known whenever the best is.
      if (c->best_place != kUnknownPlace)
        body += "<span>Best place " + std::to_string(c->best_place) + ", worst " +
                std::to_string(c->worst_place) + "</span>";
    }
    if (payouts())
      body += "<span>Payout " + esc(format_money(pool_.rules(), std::llround(s.payout_cents))) +
              "</span>";
    if (expected() && e.chances)
      body += "<span>Expected " + esc(expected_text(*e.chances)) + "</span>";
    // The guess is shown only if the rules use a tie-breaker and the entry gave one, so the marker
    // value kNoTieBreak is never printed.
    if (pool_.rules().tie_breaker != TTieBreaker::None && s.entry.tie_break != kNoTieBreak)
      body += "<span>Tie-breaker guess " + std::to_string(s.entry.tie_break) + "</span>";
    body += "</div>\n</header>\n<main>\n";
    body +=
        "<p class=\"legend\"><span class=\"right\">right</span><span class=\"wrong\">wrong"
        "</span><span><span class=\"lost\">lost</span> (its team is already out)</span></p>\n";
    // The drawing is markup already and must not be escaped.
    body += "<div class=\"scroll\">" + bracket_svg(pool_.teams(), s.entry.picks, pool_.key()) +
            "</div>\n";
    const std::string guide = rooting_table(e);
    if (!guide.empty()) body += "<h2>What the next games mean</h2>\n" + guide;
    return site_page(e.name + " - " + title(), body + "</main>");
  }

  std::string popularity_page() const {
    const std::vector<TEntry>& brackets = pool_.brackets();
    // picked[t][r] counts the brackets that have team t winning its game of round r. It is filled
    // from pool_.brackets(), not from the standings' entries.
    int picked[kTeams][kRounds] = {};
    for (const TEntry& b : brackets)
      for (int r = 0; r < kRounds; ++r)
        for (int j = 0; j < games_in_round(r); ++j) {
          const int t = b.picks[r][j];
          // Shifting a team's index by r + 1 gives the one game it can play in round r: team 5
          // belongs in game 2 of the first round (5 >> 1) and game 1 of the second (5 >> 2). A
          // pick in any other game is ignored, as are blank or out-of-range picks, so a bracket
          // counts a team at most once a round.
          if (t >= 0 && t < kTeams && (t >> (r + 1)) == j) ++picked[t][r];
        }
    const int n = static_cast<int>(brackets.size());
    std::string body = "<header>\n" + nav(true) + "<h1>Pick popularity - " + esc(title()) +
                       "</h1>\n" + state_line() + "<p class=\"note\">How many of the " +
                       std::to_string(n) +
                       " entries picked each team to reach each round.</p>\n</header>\n<main>\n";
    body += "<h2>Champions picked</h2>\n<ol>\n";
    std::vector<int> champions;
    for (int t = 0; t < kTeams; ++t)
      if (picked[t][kRounds - 1]) champions.push_back(t);
    // The list was filled in bracket order, and the stable sort keeps that order among teams with
    // equal counts.
    std::stable_sort(champions.begin(), champions.end(),
                     [&](int a, int b) { return picked[a][kRounds - 1] > picked[b][kRounds - 1]; });
    for (const int t : champions) {
      const int count = picked[t][kRounds - 1];
      // n cannot be 0 here, since a team is in the list only if some bracket picked it. With 3 of
      // 12 entries the line reads "3 entries (25.0%)".
      body += "<li>" + esc(team_text(pool_, t)) + ": " + std::to_string(count) +
              (count == 1 ? " entry" : " entries") + " (" + percent(100.0 * count / n) + ")</li>\n";
    }
    if (champions.empty()) body += "<li>No entry picks a champion.</li>\n";
    body += "</ol>\n<h2>Every team</h2>\n";
    body +=
        "<div class=\"filter\"><label>Find a team <input type=\"search\" data-filter=\"teams\" "
        "autocomplete=\"off\"></label><span id=\"teams-shown\"></span></div>\n";
    body += "<div class=\"scroll\"><table id=\"teams\" class=\"sortable\">\n<thead><tr>";
    body += sort_heading("Team", false);
    body += sort_heading("Seed", true);
    for (int r = 0; r < kRounds; ++r) body += sort_heading(kReached[r], true, "descending");
    body += sort_heading("Out", true, "ascending", "the round it lost in");
    body += "</tr></thead>\n<tbody>\n";
    for (int t = 0; t < kTeams; ++t) {
      const std::string name = team_text(pool_, t);
      int lost_in = 0;  // the round it lost, 1 to 6, or 0
      for (int r = 0; r < kRounds && !lost_in; ++r) {
        // Looks up the winner of the game this team would play in round r. A decided game won by
        // someone else is where it went out, and the loop stops there; a negative winner means not
        // yet decided. If team 4 won the first-round game 2, team 5 gets lost_in 1.
        const int winner = pool_.key()[r][t >> (r + 1)];
        if (winner >= 0 && winner != t) lost_in = r + 1;
      }
      body += "<tr data-name=\"" + esc(name) + "\"><td" + (lost_in ? " class=\"lost\"" : "") + ">" +
              esc(name) + "</td>" + num_cell(team_seed(t));
      for (int r = 0; r < kRounds; ++r) body += num_cell(picked[t][r]);
      // Blank for a team still in, since 0 would read as a round.
      body += lost_in ? num_cell(lost_in) : num_cell("", "");
      body += "</tr>\n";
    }
    body += "</tbody></table></div>\n";
    return site_page("Pick popularity - " + title(), body + "</main>");
  }

  std::string rooting_page() const {
    std::string body = "<header>\n" + nav(true) + "<h1>What the next games mean - " + esc(title()) +
                       "</h1>\n" + state_line() +
                       "<p class=\"note\">For each entry that can still finish first, its chance "
                       "of finishing first (alone or tied) if either team wins each of the next "
                       "games, the largest swing first; games that do not move it are left out." +
                       (result_.exact ? "" : " Estimated from sampled outcomes.") +
                       "</p>\n</header>\n<main>\n";
    std::vector<const TSiteEntry*> contenders;
    // The same test that sets has_guide_, so the page is never made without at least one
    // contender.
    for (const TSiteEntry& e : entries_)
      if (e.chances && !rooting_moves(result_, e.index).empty()) contenders.push_back(&e);
    // Ordered by the coin-flip chance, not the seeded one; equal chances keep the order of the
    // standings. The pointers into entries_ stay valid because nothing is added once gather() is
    // done.
    std::stable_sort(contenders.begin(), contenders.end(),
                     [](const TSiteEntry* a, const TSiteEntry* b) {
                       return a->chances->chance + a->chances->tie_chance >
                              b->chances->chance + b->chances->tie_chance;
                     });
    for (const TSiteEntry* e : contenders)
      body += "<h2><a href=\"" + esc(e->page) + "\">" + esc(e->name) + "</a>" + flag(*e) +
              "</h2>\n" + rooting_table(*e);
    return site_page("What the next games mean - " + title(), body + "</main>");
  }

  // Borrowed from the caller, together with options_, for the length of the build.
  const TPool& pool_;
  const TSiteOptions& options_;
  TPoolStandings standings_;
  TChancesResult result_;
  bool chances_known_ = false;
  bool has_guide_ = false;
  std::vector<TSiteEntry> entries_;
};

}  // namespace

// Drops the last extension and turns every byte other than an ASCII letter, digit, "-" or "_" into
// "_": "my pool.v1.dat" becomes "entry-my_pool_v1.html". A letter of two bytes gives two
// underscores. Different files can end up with the same name, which gather() resolves by adding a
// number, so link to the gathered page name and not to this result.
std::string entry_page_name(const std::string& entry_file) {
  std::string stem = entry_file;
  if (const std::size_t dot = stem.rfind('.'); dot != std::string::npos) stem.resize(dot);
  for (char& c : stem) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_';
    if (!plain) c = '_';
  }
  return "entry-" + stem + ".html";
}

// The builder lasts only for this call. The pages returned own their text and do not refer back to
// the pool or the options.
TStandingsSite standings_site(const TPool& pool, const TSiteOptions& options) {
  return TSiteBuilder(pool, options).build();
}
