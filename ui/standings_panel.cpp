/*
 * Scores the pool folder in the background and shows the result as a table with a note under it.
 * Refresh decides whether work starts, Start reads and scores the folder, and Show puts up the
 * first rows; StartChances then works out the chances and shows the rows again, at times twice.
 * Tasks build a complete TShownStandings without touching the panel, and their returned functions
 * hand it over on the interface thread. The flags running_, restarted_ and again_ keep a folder
 * that changes often from holding back new figures for ever. Chances and always-ahead results are
 * matched to entries by index, so the order of the standings must not change between the steps.
 */
#include "ui/standings_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "core/display_name.h"
#include "core/entry_file.h"
#include "core/messages.h"
#include "framework/task_runner.h"
#include "scoring/me_mark.h"
#include "scoring/payouts.h"
#include "scoring/pool.h"
#include "sys/processors.h"
#include "ui/known_chances.h"
#include "ui/lock_flags.h"
#include "ui/my_window.h"
#include "ui/pool_watch.h"
#include "ui/standings_chances.h"
#include "ui/standings_texts.h"

namespace {

TListCell number_cell(int n) {
  return {std::to_string(n), n};
}

// An entry without a name still gets a text, so its row and the tips that mention it are not
// blank.
std::string panel_name(const TEntry& e) {
  const std::string name = display_name(e);
  return name.empty() ? kNoName : name;
}

// The numbers 2, 1 and 0 rank Yes over No over a blank, whatever the texts say.
TListCell can_win_cell(TCanWin can_win) {
  switch (can_win) {
    case TCanWin::Yes:
      return {kCanWinYes, 2};
    case TCanWin::No:
      return {kCanWinNo, 1};
    case TCanWin::Unknown:
      break;
  }
  return {"", 0};
}

// A format that uses only the count may leave text out: printf ignores surplus arguments.
std::string formatted(const char* format, int count, const char* text = "") {
  char buf[kMessageSize];
  std::snprintf(buf, sizeof buf, format, count, text);
  return buf;
}

// A chance to one decimal, never rounded to a sure 0% or 100% it is not.
std::string percent(double chance, bool sampled) {
  char buf[32];
  // With one decimal, 0.04 would print as 0.0% and 99.97 as 100.0%; these come out as <0.1% and
  // >99.9% instead. An exact 0 or 100 falls through to the last branch.
  if (chance > 0 && chance < 0.05)
    std::snprintf(buf, sizeof buf, "%s<0.1%%", sampled ? "~" : "");
  else if (chance >= 99.95 && chance < 100)
    std::snprintf(buf, sizeof buf, "%s>99.9%%", sampled ? "~" : "");
  else
    std::snprintf(buf, sizeof buf, "%s%.1f%%", sampled ? "~" : "", chance);
  return buf;
}

// The cell's number is finer than its text: 12.31 and 12.34 both read 12.3%, but carry 12310 and
// 12340. The tip splits the sum into finishing first alone and tied.
TListCell chance_cell(double alone, double tied, bool sampled) {
  char tip[kMessageSize];
  std::snprintf(tip, sizeof tip, kTipChanceParts, alone, tied);
  return {percent(alone + tied, sampled), std::llround((alone + tied) * 1000), tip};
}

TListCell place_cell(int place) {
  if (place == kUnknownPlace) return {"", 0};
  return number_cell(place);
}

// Rounds to whole cents before the test for zero, so with blank_zero an amount of 0.4 cents is
// blank too.
TListCell money_cell(const TPoolRules& rules, double cents, bool sampled, bool blank_zero) {
  const long long c = std::llround(cents);
  if (c == 0 && blank_zero) return {"", 0};
  return {(sampled ? "~" : "") + format_money(rules, c), c};
}

// Whether entry i of the standings can still win, with all the panel knows:
// the standings' play-out, the chances once ready, the one entry always
// ahead, and the points it can reach.
TCanWin resolved_can_win(const TPoolStandings& standings, const TStandingsExtras& extras,
                         std::size_t i, int leader) {
  const TPoolEntry& e = standings.entries[i];
  // Where the chances do not count for this pool's rules, neither they nor the points checks below
  // may overrule the standings' own answer.
  if (!chances_count_pool(standings.rules, standings.real_total)) return e.can_win;
  if (extras.chances && !extras.chances->cancelled && i < extras.chances->entries.size()) {
    const TEntryChances& c = extras.chances->entries[i];
    // One outcome won or tied proves a Yes, even in a sample. Finding none proves a No only when
    // every outcome was played out; a sample may have missed it.
    if (c.won_alone + c.tied_first > 0) return TCanWin::Yes;
    if (extras.chances->exact) return TCanWin::No;
  }
  if (e.can_win != TCanWin::Unknown) return e.can_win;
  if (i < extras.ahead.size() && extras.ahead[i] >= 0) return TCanWin::No;
  // With 40 points and 20 still to gain, an entry reaches 60: a leader on 61 is out of reach, but
  // one on 60 could be tied, so equality is not a No.
  if (standings.played && e.score.total + e.score.remaining < leader) return TCanWin::No;
  return TCanWin::Unknown;
}

// Why entry i cannot win, for its "No".
std::string no_reason(const TPoolStandings& standings, const TStandingsExtras& extras,
                      std::size_t i, int leader) {
  const TPoolEntry& e = standings.entries[i];
  char buf[kMessageSize];
  // The reasons are tried from the plainest to the most general: too few points left, one named
  // entry always ahead, then some entry ahead in each outcome. The last is claimed only where the
  // chances count for the pool.
  const int most = e.score.total + e.score.remaining;
  if (most < leader) {
    std::snprintf(buf, sizeof buf, kTipBelowLeader, most, leader);
    return buf;
  }
  if (i < extras.ahead.size() && extras.ahead[i] >= 0) {
    // The index points into the same ranked entries, so it stays right only while standings is the
    // object always_ahead was given.
    const std::size_t a = static_cast<std::size_t>(extras.ahead[i]);
    std::snprintf(buf, sizeof buf, kTipAhead, panel_name(standings.entries[a].entry).c_str());
    return buf;
  }
  return chances_count_pool(standings.rules, standings.real_total) ? kTipAheadInEach : "";
}

int leader_total(const TPoolStandings& standings) {
  int leader = 0;
  for (const TPoolEntry& e : standings.entries) leader = std::max(leader, e.score.total);
  return leader;
}

// A cancelled result is incomplete and is treated as if there were none. The pointer is borrowed
// from extras and owns nothing.
const TChancesResult* usable(const TStandingsExtras& extras) {
  return extras.chances && !extras.chances->cancelled ? extras.chances : nullptr;
}

}  // namespace

bool standings_payouts(const TPoolStandings& standings) {
  // Both are needed: without a fee there is nothing to share out, and without payouts no places to
  // pay.
  return standings.rules.fee_cents > 0 && !standings.rules.payouts.empty();
}

bool standings_expected(const TPoolStandings& standings, const TStandingsExtras& extras) {
  const TChancesResult* chances = usable(extras);
  if (!standings_payouts(standings) || !chances) return false;
  // The engine fills them in under payouts; all 0 means it did not.
  for (const TEntryChances& c : chances->entries)
    if (c.expected != 0 || c.seeded_expected != 0) return true;
  return false;
}

// Builds one row for each entry, in the order of the standings. Cells that are not set, such as
// the chances in the first showing, stay blank, so the same function serves each stage.
std::vector<TListRow> standings_rows(const TPoolStandings& standings,
                                     const TStandingsExtras& extras) {
  std::vector<TListRow> rows;
  rows.reserve(standings.entries.size());
  const int leader = leader_total(standings);
  const TChancesResult* chances = usable(extras);
  const bool sampled = chances && !chances->exact;
  const bool expected = standings_expected(standings, extras);
  const TPoolRules& rules = standings.rules;
  for (std::size_t i = 0; i < standings.entries.size(); ++i) {
    const TPoolEntry& e = standings.entries[i];
    // The printed standings' mark, as a scoring run would print it now.
    const bool me = me_mark(e.score.total, e.score.remaining, leader,
                            standings.outcomes_played_out && e.can_win == TCanWin::No);
    const TCanWin can_win = resolved_can_win(standings, extras, i, leader);
    TListCell can_win_shown = can_win_cell(can_win);
    if (can_win == TCanWin::No) can_win_shown.tip = no_reason(standings, extras, i, leader);
    TListRow row(kStandingsColumns);
    row[kStandingsPlace] = number_cell(e.place);
    row[kStandingsName] = {panel_name(e.entry), 0};
    row[kStandingsEntry] = {e.file_name, 0};
    row[kStandingsTotal] = number_cell(e.score.total);
    row[kStandingsRemaining] = number_cell(e.score.remaining);
    row[kStandingsCanWin] = std::move(can_win_shown);
    if (chances && i < chances->entries.size()) {
      const TEntryChances& c = chances->entries[i];
      row[kStandingsFirst] = chance_cell(c.chance, c.tie_chance, sampled);
      row[kStandingsSeeded] = chance_cell(c.seeded_chance, c.seeded_tie_chance, sampled);
      // Places are filled in only when the pass worked them out; the pass over every outcome asks
      // for none.
      if (chances->places_known) {
        row[kStandingsBest] = place_cell(c.best_place);
        row[kStandingsWorst] = place_cell(c.worst_place);
      }
      if (expected) {
        // Expected winnings are in whole currency units and money_cell takes cents: 12.34 becomes
        // 1234. A zero is shown here, while the payout column leaves it blank.
        row[kStandingsExpected] = money_cell(rules, c.expected * 100, sampled, false);
        char tip[kMessageSize];
        std::snprintf(tip, sizeof tip, kTipSeededExpected,
                      money_cell(rules, c.seeded_expected * 100, sampled, false).text.c_str());
        row[kStandingsExpected].tip = tip;
      }
    }
    if (standings_payouts(standings))
      row[kStandingsPayout] = money_cell(rules, e.payout_cents, false, true);
    // Blank for a complete bracket, so that the incomplete ones stand out.
    row[kStandingsEmpty] = {e.empty_picks ? std::to_string(e.empty_picks) : "", e.empty_picks};
    row[kStandingsMe] = {me ? kMarkMe : "", me ? 1 : 0};
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string standings_note(const TPoolStandings& standings, const TStandingsExtras& extras) {
  // Nothing is scored under a settings file that cannot be taken.
  if (!standings.settings_error.empty()) return standings.settings_error;
  const int count = static_cast<int>(standings.entries.size());
  std::string note;
  // A what-if key replaces the result key, so an error in reading the latter must not be reported
  // for it.
  switch (extras.what_if ? TEntryReadError::None : standings.key_error) {
    case TEntryReadError::None:
      if (extras.what_if) {
        note = formatted(kNoteScoredWhatIf, count);
        break;
      }
      note = formatted(kNoteScored, count);
      break;
    case TEntryReadError::Open:
      note = formatted(kNoteNoKey, count);
      break;
    default:
      note = formatted(kNoteBadKey, count,
                       entry_read_message(standings.key_error, "RESULT.QVR").text.c_str());
      break;
  }
  const TPoolRules& rules = standings.rules;
  if (!default_rules(rules)) note += " " + describe_rules(rules) + ".";
  if (rules.fee_cents > 0) {
    char buf[kMessageSize];
    std::snprintf(buf, sizeof buf, kNotePot,
                  format_money(rules, pot_cents(rules, standings.entries.size())).c_str());
    note += std::string(" ") + buf;
  }
  const TChancesResult* chances = usable(extras);
  // Exact chances need no word; estimated ones say how they were made.
  if (chances && !chances->exact && count > 0) {
    char buf[kMessageSize];
    std::snprintf(buf, sizeof buf, kNoteChancesSampled,
                  static_cast<unsigned long long>(chances->outcomes), chances->open_games,
                  chances->margin);
    note += std::string(" ") + buf;
  }
  // A single entry still unknown is enough for the note to explain the blank cells.
  bool unknown = false;
  const int leader = leader_total(standings);
  for (std::size_t i = 0; i < standings.entries.size(); ++i)
    unknown |= resolved_can_win(standings, extras, i, leader) == TCanWin::Unknown;
  // Only one explanation is added, the widest first: rules the chances cannot count, then the
  // tie-breaker, then entries that are merely undecided so far.
  if (!chances_count_rules(rules))
    note += std::string(" ") + kNoteCanWinRules;
  else if (!chances_count_pool(rules, standings.real_total))
    note += std::string(" ") + kNoteCanWinTieBreak;
  else if (unknown)
    note += std::string(" ") + (standings.played ? kNoteCanWinLater : kNoteCanWinUnplayed);
  if (!standings.unreadable.empty()) {
    std::string files;
    for (const std::string& f : standings.unreadable) files += (files.empty() ? "" : ", ") + f;
    char buf[kMessageSize];
    std::snprintf(buf, sizeof buf, kNoteUnreadable, files.c_str());
    note += std::string(" ") + buf;
  }
  return note;
}

// Gathers all that a showing needs, so that the interface thread only has to move it into place.
// rows, files and figures run in parallel: index i is the same entry in each.
TShownStandings shown_standings(const TPoolStandings& standings, const TStandingsExtras& extras) {
  TShownStandings shown;
  shown.rows = standings_rows(standings, extras);
  shown.note = standings_note(standings, extras);
  shown.payouts = standings_payouts(standings);
  shown.expected = standings_expected(standings, extras);
  const int count = static_cast<int>(standings.entries.size());
  for (std::size_t i = 0; i < standings.entries.size(); ++i) {
    const TPoolEntry& e = standings.entries[i];
    shown.files.push_back(e.file_name);
    shown.figures.push_back({e.file_name, e.score.total, e.score.remaining, e.place, count,
                             shown.rows[i][kStandingsFirst].text});
  }
  return shown;
}

namespace {

// Cells are placed by column constant, here and in standings_rows, so the two agree whatever order
// the lines are written in.
std::vector<TListColumn> standings_columns() {
  std::vector<TListColumn> c(kStandingsColumns);
  c[kStandingsPlace] = {kColumnPlace, true};
  c[kStandingsName] = {kColumnName, false, true};
  // Empty and then Entry give way first, then the money, the places and the
  // seeded chance from the right; the name last of all. The chance of
  // finishing first stays beside Can win.
  c[kStandingsEntry] = {kColumnEntry, false, false, false, true, 1};
  c[kStandingsTotal] = {kColumnTotal, true};
  c[kStandingsRemaining] = {kColumnRemaining, true};
  c[kStandingsCanWin] = {kColumnCanWin, false};
  c[kStandingsFirst] = {kColumnFirst, true, false, false, false, 0, kTipFirst};
  c[kStandingsSeeded] = {kColumnSeeded, true, false, false, true, 0, kTipSeeded};
  c[kStandingsBest] = {kColumnBest, true, false, false, true, 0, kTipBest};
  c[kStandingsWorst] = {kColumnWorst, true, false, false, true, 0, kTipWorst};
  c[kStandingsPayout] = {kColumnPayout, true, false, false, true, 0, kTipPayout, true};
  c[kStandingsExpected] = {kColumnExpected, true, false, false, true, 0, kTipExpected, true};
  // The closing number sets who gives way first: Empty with 2, Entry with 1, then the columns with
  // 0.
  c[kStandingsEmpty] = {kColumnEmpty, true, false, false, true, 2};
  c[kStandingsMe] = {kColumnMe, false, false, true};
  return c;
}

}  // namespace

TStandingsPanel::TStandingsPanel(TMyWindow& window, TFolderWatcher& watcher, TTaskRunner& tasks)
    : window_(window), watcher_(watcher), tasks_(tasks), panel_(kPanelTitle, standings_columns()) {
  // Refresh does nothing while the panel is hidden, so showing it has to catch up. Both callbacks
  // capture this, which ties them to the panel's address.
  panel_.onShown = [this] { Refresh(); };
  panel_.onActivate = [this](std::size_t row) {
    if (row < files_.size()) window_.open_pool_entry(files_[row]);
  };
}

std::string TStandingsPanel::Folder() const {
  return window_.pool_dir();
}

// An empty key goes back to the pool's own result key. While the panel is hidden the key is just
// kept, and the next showing scores under it.
void TStandingsPanel::SetKey(std::optional<TPoolKey> key) {
  key_ = std::move(key);
  Refresh();
}

// Returns null for a file not in the standings shown. The pointer leads into figures_ and must not
// be kept past the next Take, which replaces them.
const TEntryFigures* TStandingsPanel::Figures(const std::string& file) const {
  for (const TEntryFigures& f : figures_)
    if (f.file == file) return &f;
  return nullptr;
}

void TStandingsPanel::Refresh() {
  if (!panel_.IsDisplayed()) return;
  const std::string folder = Folder();
  // The watch follows the pool folder: it is set up at the first showing and again whenever the
  // folder is another one.
  if (!watch_ || watched_ != folder) {
    // A change of the folder's files may change the standings and the marks.
    watch_ = watcher_.WatchFolder(folder, kWatchedPoolFiles, [this] {
      Refresh();
      window_.Invalidate(true);
    });
    watched_ = folder;
  }
  // The figures under way are of the folder as it was: the work stops and
  // starts again. Only once in a row, though: the next one is let finish and
  // its rows shown, and the refreshes asked for meanwhile make one more run
  // after it, so that a folder that keeps changing still shows new figures.
  if (running_ && folder == task_folder_ && restarted_) {
    // Example: refresh 1 starts a run, refresh 2 stops it and starts anew, and refresh 3 only sets
    // again_. Show then puts up the rows of the second run and starts one more. A change of folder
    // never waits here.
    again_ = true;
    return;
  }
  // Worked out before Start, which sets running_ and task_folder_ and would make it true each
  // time.
  const bool restart = running_ && folder == task_folder_;
  Start(folder);
  restarted_ = restart;
}

void TStandingsPanel::Start(const std::string& folder) {
  // Both tasks are dropped before new work starts, so that no result of the earlier state replaces
  // newer rows.
  task_.reset();
  chances_task_.reset();  // of the pool as it was
  again_ = false;
  running_ = true;
  task_folder_ = folder;
  panel_.SetStatus(kStatusUpdating);  // the rows stay until the new ones are ready
  // The work reads the folder and touches nothing of the panel; its result
  // shows the rows on the interface thread, and the chances follow.
  task_ = tasks_.StartTask([this, folder,
                            key = key_](const std::atomic<bool>& stop) -> TTaskResult {
    // Runs away from the interface thread, on copies of the folder name and key taken at the
    // start. The stop flag is checked after each long step, and an empty result shows nothing.
    const TPool pool = TPool::read(folder, &stop);
    if (stop) return {};
    TPoolKey scored;
    // Keeps the picks the standings are scored under, as the chances must be worked out under the
    // same ones after pool is gone.
    std::memcpy(scored.picks, key ? key->picks : pool.key(), sizeof scored.picks);
    // Shared, because the function that shows the rows and the chances tasks after it all use the
    // same standings.
    auto standings = std::make_shared<const TPoolStandings>(
        key ? pool.standings(key->picks, &stop, pool.key_total()) : pool.standings(&stop));
    if (stop) return {};
    // Carries no chances yet, so the scores appear without waiting for the slow part.
    TStandingsExtras first;
    first.what_if = key.has_value();
    auto shown = std::make_shared<TShownStandings>(shown_standings(*standings, first));
    flag_lock_changes(folder, *shown);
    // Show returns false when it has already started another run; chances of these standings would
    // then be wasted work. An empty pool has none to work out.
    return [this, shown, standings, scored, what_if = first.what_if]() mutable {
      if (Show(std::move(*shown)) && chances_count_pool(standings->rules, standings->real_total) &&
          !standings->entries.empty())
        StartChances(std::move(standings), scored, what_if);
    };
  });
}

// Without sampled this is the first pass, exact or sampled by its cost. With it, this is the
// second pass over every outcome, which settles who can still win and takes over the expected
// winnings of the first.
void TStandingsPanel::StartChances(std::shared_ptr<const TPoolStandings> standings, TPoolKey key,
                                   bool what_if, std::shared_ptr<const TChancesResult> sampled) {
  const bool every_outcome = sampled != nullptr;
  panel_.SetStatus(every_outcome ? kStatusEveryOutcome : kStatusChances);
  chances_task_.reset();
  // The Chances dialog's figures where it played out this very pool: no
  // work, and exact where the panel's own would be sampled.
  std::shared_ptr<const TChancesResult> known =
      window_.known_chances().For(task_folder_, key.picks, *standings);
  chances_task_ =
      tasks_.StartTask([this, standings, key, what_if, sampled, known, work = exact_work_,
                        folder = task_folder_](const std::atomic<bool>& stop) -> TTaskResult {
        auto own = std::make_shared<TChancesResult>();
        // own stays empty when known figures are at hand.
        if (!known) {
          *own = panel_chances(key.picks, *standings, &stop, 0, sampled != nullptr, work);
          if (sampled) keep_expected(*sampled, *own);
        }
        const TChancesResult& chances = known ? *known : *own;
        if (stop || chances.cancelled) return {};
        TStandingsExtras extras;
        extras.what_if = what_if;
        // Points at a result that known or own keeps alive until the rows are built; the shown
        // rows hold only texts and numbers of it.
        extras.chances = &chances;
        // Comes after the chances, which spare it the search for entries already seen to finish
        // first.
        extras.ahead = always_ahead(key.picks, *standings, &chances);
        if (stop) return {};
        auto shown = std::make_shared<TShownStandings>(shown_standings(*standings, extras));
        flag_lock_changes(folder, *shown);
        // A second pass never asks for a third, as sampled is set by then. With 1000 entries, four
        // threads and the default work, (1000 + 24) x 2^25 just meets the limit of 8 x 2^30 x 4,
        // so 25 open games are still settled and 26 are not.
        const bool settle = !sampled && panel_settles_later(chances, standings->entries.size(),
                                                            usable_processors(), work);
        // The sampled rows are shown first, so the user has estimates to read while the second
        // pass runs. own goes along because that pass needs its expected winnings.
        return [this, shown, standings, key, what_if, settle, own] {
          Take(std::move(*shown));
          panel_.SetStatus("");
          if (settle) StartChances(standings, key, what_if, own);
        };
      });
}

void TStandingsPanel::Take(TShownStandings shown) {
  // files_ changes together with the rows, since activating a row looks its file up by index.
  files_ = std::move(shown.files);
  figures_ = std::move(shown.figures);
  // Set at each showing, since the rules may have changed and the expected winnings arrive only
  // with the chances.
  panel_.SetColumnHidden(kStandingsPayout, !shown.payouts);
  panel_.SetColumnHidden(kStandingsExpected, !shown.expected);
  panel_.SetRows(std::move(shown.rows), std::move(shown.note));
  // The bracket's header shows the figures of its entry.
  window_.Invalidate(true);
}

// Ends the run of Start. True means the standings are current and their chances may follow; false
// means a newer run is already under way.
bool TStandingsPanel::Show(TShownStandings shown) {
  // Cleared before the rerun below, where Start sets it again.
  running_ = false;
  Take(std::move(shown));
  if (again_ && panel_.IsDisplayed()) {
    Start(task_folder_);
    // Gives the rerun its own single restart, so a later change can still stop it once.
    restarted_ = false;
    return false;
  }
  // Reached with again_ set only when the panel is hidden; the request can be dropped, as the next
  // showing refreshes anyway.
  again_ = false;
  panel_.SetStatus("");
  return true;
}
