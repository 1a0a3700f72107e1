/*
 * Turns a TChancesResult into text: fixed-width tables for people and CSV for spreadsheets.
 * chances_table writes the header lines, ranks the entries once through chances_rank_order and
 * hands that order to the section builders, so the sections follow the order of the rows. Those
 * builders use chances_needs_text and chances_rooting_text, which also work for a single entry.
 * The CSV functions keep the order of result.entries and write plain numbers instead of the
 * table's rounded ones. Nothing is kept between calls; files and entries are looked up by the
 * entry's index in result.entries, teams by team number.
 */
#include "scoring/chances_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <vector>

#include "core/display_name.h"
#include "core/round_names.h"
#include "core/text_encoding.h"

namespace {

constexpr int kNameColumns = 32;
constexpr int kFileColumns = 12;
constexpr int kTeamColumns = kTeamNameSize - 1;
constexpr size_t kLineWidth = 100;  // the needs and champions lists wrap here

// s cut between characters to at most width columns (one a character),
// padded to width.
std::string fit(const std::string& s, size_t width) {
  // utf8_prefix gives the length in bytes of the part that fits. cut then holds at most width
  // characters, which keeps the unsigned subtraction below from wrapping round.
  const std::string cut = s.substr(0, utf8_prefix(s, width));
  return cut + std::string(width - utf8_chars(cut), ' ');
}

// Undoes the padding of fit where a name goes into running text instead of a column. An empty or
// all-blank string comes back empty.
std::string trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The name of team t for running text, cut to kTeamColumns. An index outside teams or an empty
// name gives the fallback: t = 5 with an empty list reads "Team 5". The number is the index
// itself, counted from 0.
std::string team_name(std::span<const std::string> teams, int t) {
  if (t >= 0 && static_cast<size_t>(t) < teams.size() && !teams[t].empty())
    return trimmed(fit(teams[t], kTeamColumns));
  char buf[16];
  std::snprintf(buf, sizeof buf, "Team %d", t);
  return buf;
}

// A chance in percent for the table: never shown as 0 or 100 when it is not.
std::string table_percent(double v) {
  // The limits are where three decimals would round to 0.000 or 100.000: 0.0003 reads "<0.001" and
  // 99.9997 reads ">99.999", while a true 0 or 100 is printed as it is. Each branch pads to 8
  // columns, which the rows of the table and first_percent rely on.
  char buf[16];
  if (v > 0 && v < 0.0005)
    std::snprintf(buf, sizeof buf, "%8s", "<0.001");
  else if (v < 100 && v >= 99.9995)
    std::snprintf(buf, sizeof buf, "%8s", ">99.999");
  else
    std::snprintf(buf, sizeof buf, "%8.3f", v);
  return buf;
}

// The dash keeps the column filled when a place was not worked out; header_lines tells the reader
// what it means.
std::string place_text(int place) {
  if (place == kUnknownPlace) return "-";
  return std::to_string(place);
}

std::string header_lines(const TChancesResult& r) {
  char buf[256];
  std::string out = "CHANCES OF FINISHING FIRST\n";
  std::snprintf(buf, sizeof buf, "Open games: %d\n", r.open_games);
  out += buf;
  if (r.exact) {
    std::snprintf(buf, sizeof buf, "Outcomes played out: %llu, every one (exact)\n",
                  static_cast<unsigned long long>(r.outcomes));
  } else {
    // The same count is printed twice because it holds for each of the two samplings, not for both
    // together.
    std::snprintf(buf, sizeof buf,
                  "Outcomes drawn: %llu with every game a coin flip and %llu by the seeds "
                  "(estimated, 95%% margin +/- %.3f points)\n",
                  static_cast<unsigned long long>(r.outcomes),
                  static_cast<unsigned long long>(r.outcomes), r.margin);
  }
  out += buf;
  if (r.cancelled) out += "Cancelled before the end: only the totals are known\n";
  if (!r.places_known) out += "Best and worst places not worked out (-)\n";
  return out + "\n";
}

}  // namespace

std::vector<size_t> chances_rank_order(const TChancesResult& r, std::vector<int>& rank) {
  std::vector<size_t> order(r.entries.size());
  std::iota(order.begin(), order.end(), 0);
  // Whole counts are compared here, not percentages, so two entries are equal exactly or not at
  // all and no rounding can part a tie.
  auto firsts = [&](size_t i) { return r.entries[i].won_alone + r.entries[i].tied_first; };
  // A stable sort leaves entries that are equal in all four figures in the order they were given,
  // so the same result always gives the same table.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const TEntryChances& x = r.entries[a];
    const TEntryChances& y = r.entries[b];
    if (firsts(a) != firsts(b)) return firsts(a) > firsts(b);
    if (x.won_alone != y.won_alone) return x.won_alone > y.won_alone;
    if (x.total != y.total) return x.total > y.total;
    return x.max_total > y.max_total;
  });
  // rank runs parallel to the returned order: rank[row] belongs to entry order[row], not to entry
  // number row. With no entries both come back empty.
  rank.assign(order.size(), 1);
  for (size_t i = 1; i < order.size(); ++i) {
    const TEntryChances& x = r.entries[order[i - 1]];
    const TEntryChances& y = r.entries[order[i]];
    // Total and maximum place the rows but do not part a rank. With firsts and wins alone of 5/3,
    // 5/3 and 2/0 the ranks are 1, 1 and 3: after a tie the rank goes on from the row number.
    const bool same = firsts(order[i - 1]) == firsts(order[i]) && x.won_alone == y.won_alone;
    rank[i] = same ? rank[i - 1] : static_cast<int>(i) + 1;
  }
  return order;
}

namespace {

// "label: item, item, ..." wrapped at kLineWidth, continued under the first item.
std::string wrapped_list(const std::string& label, const std::vector<std::string>& items) {
  std::string out = label;
  std::string line_start(label.size(), ' ');
  size_t line = utf8_chars(label);
  for (size_t i = 0; i < items.size(); ++i) {
    // The comma joins the item before its width is measured, so it counts towards the limit and
    // cannot start a line.
    const std::string item = items[i] + (i + 1 < items.size() ? "," : "");
    const size_t width = utf8_chars(item) + (i ? 1 : 0);
    // The first item stays on the label's line whatever its length, and items are not broken, so a
    // very long one can run past kLineWidth.
    if (i > 0 && line + width > kLineWidth) {
      out += "\n" + line_start;
      line = line_start.size();
    } else if (i > 0) {
      out += " ";
    }
    out += item;
    line += width;
  }
  return out + "\n";
}

// A blank line, then "name (file)" of entry i, heading what a section says of it.
std::string contender_line(size_t i, std::span<const std::string> files,
                           std::span<const TEntry> entries) {
  // entries[i] is read without a check, so the caller must make sure there is an entry for i. A
  // missing file name only drops the brackets.
  std::string out = "\n";
  out += display_name(entries[i]);
  if (i < files.size()) {
    out += " (";
    out += trimmed(fit(files[i], 40));
    out += ')';
  }
  out += '\n';
  return out;
}

// The chance of finishing first alone or tied, 7 columns.
std::string first_percent(double v) {
  // The text now shown is a chance plus a tie chance, and min keeps a rounding excess in such a
  // sum from reading as more than 100. The column dropped is a blank, since the widest texts,
  // "100.000" and ">99.999", take 7 of the 8.
  return table_percent(std::min(v, 100.0)).substr(1);
}

std::string rooting_section(const TChancesResult& r, const std::vector<size_t>& order,
                            std::span<const std::string> files, std::span<const TEntry> entries,
                            std::span<const std::string> teams) {
  std::string out;
  for (size_t i : order) {
    const std::string games = chances_rooting_text(r, i, teams);
    // Empty means the entry has no guide. A contender whom no game moves still gets a text saying
    // so, and is therefore listed.
    if (games.empty()) continue;
    // out is empty until the first contender is found, so the heading is written once, and a pool
    // without guides gets no section at all.
    if (out.empty()) {
      out = "\nWHAT TONIGHT'S GAMES MEAN\n\n";
      out +=
          "Each contender's chance of finishing first, alone or tied: now, and if a team wins\n"
          "one of the next games; of the outcomes (every game a coin flip) and by the seeds.\n"
          "Games that do not move a contender's chance are left out; the largest swing first.\n";
      if (!r.exact) out += "Estimated from the outcomes drawn.\n";
    }
    out += contender_line(i, files, entries);
    out += games;
  }
  return out;
}

std::string winning_section(const TChancesResult& r, const std::vector<size_t>& order,
                            std::span<const std::string> files, std::span<const TEntry> entries,
                            std::span<const std::string> teams) {
  std::string out;
  for (size_t i : order) {
    const TEntryChances& e = r.entries[i];
    // Tested on the counts, not on the chance, so an entry that wins in a single outcome out of
    // billions is still listed.
    if (e.won_alone + e.tied_first == 0) continue;
    if (out.empty()) out = "\nWHAT THE CONTENDERS NEED\n";
    out += contender_line(i, files, entries);
    out += chances_needs_text(e, teams);
  }
  return out;
}

}  // namespace

std::vector<size_t> rooting_moves(const TChancesResult& r, size_t i) {
  if (i >= r.entries.size()) return {};
  const TEntryChances& e = r.entries[i];
  // rooting[k] belongs to next_games[k]; an entry whose list has another length has no guide, and
  // indexing it by game would go wrong.
  if (e.rooting.size() != r.next_games.size()) return {};
  // The games whose chances, as shown, differ by the winner.
  struct TMove {
    size_t game;
    double swing, seeded_swing;
  };
  std::vector<TMove> moves;
  for (size_t k = 0; k < e.rooting.size(); ++k) {
    const TRootingChance& c = e.rooting[k];
    // The printed texts are compared, not the numbers: 12.3411 and 12.3413 both read 12.341, so
    // that pair shows no move. A game is dropped only if the coin-flip pair and the seeded pair
    // both read the same.
    if (first_percent(c.chance_if_a) == first_percent(c.chance_if_b) &&
        first_percent(c.seeded_if_a) == first_percent(c.seeded_if_b))
      continue;
    moves.push_back(
        {k, std::abs(c.chance_if_a - c.chance_if_b), std::abs(c.seeded_if_a - c.seeded_if_b)});
  }
  // The swing by coin flips decides first and the seeded one breaks ties; games equal in both stay
  // in the order of next_games.
  std::stable_sort(moves.begin(), moves.end(), [](const TMove& a, const TMove& b) {
    if (a.swing != b.swing) return a.swing > b.swing;
    return a.seeded_swing > b.seeded_swing;
  });
  std::vector<size_t> games;
  games.reserve(moves.size());
  for (const TMove& m : moves) games.push_back(m.game);
  return games;
}

std::string chances_rooting_text(const TChancesResult& r, size_t i,
                                 std::span<const std::string> teams) {
  if (i >= r.entries.size()) return "";
  const TEntryChances& e = r.entries[i];
  if (e.rooting.size() != r.next_games.size() || e.rooting.empty()) return "";
  // These two are the same on every line, so they are worked out once. They add winning alone and
  // tying, as the conditional chances in rooting cover both.
  const std::string now = first_percent(e.chance + e.tie_chance);
  const std::string seeded_now = first_percent(e.seeded_chance + e.seeded_tie_chance);
  const std::vector<size_t> moves = rooting_moves(r, i);
  if (moves.empty()) return "  none of the next games moves its chance\n";
  // "A beats B:" in a column as wide as the widest of the pool's next games.
  auto label = [&](const TNextGame& g, int side) {
    return team_name(teams, side ? g.team_b : g.team_a) + " beats " +
           team_name(teams, side ? g.team_a : g.team_b) + ":";
  };
  // All the next games are measured, not just this entry's moves, so the figures line up from one
  // contender to the next in the section.
  size_t width = 0;
  for (const TNextGame& g : r.next_games)
    for (int side = 0; side < 2; ++side) width = std::max(width, utf8_chars(label(g, side)));
  std::string out;
  char buf[512];  // labels of up to 4 bytes a character
  for (const size_t game : moves) {
    const TNextGame& g = r.next_games[game];
    const TRootingChance& c = e.rooting[game];
    // Side 0 is team_a winning and side 1 team_b winning; the label and both conditional figures
    // must switch together.
    for (int side = 0; side < 2; ++side) {
      std::snprintf(buf, sizeof buf, "  %s %s%% -> %s%%   seeded %s%% -> %s%%\n",
                    fit(label(g, side), width).c_str(), now.c_str(),
                    first_percent(side ? c.chance_if_b : c.chance_if_a).c_str(), seeded_now.c_str(),
                    first_percent(side ? c.seeded_if_b : c.seeded_if_a).c_str());
      out += buf;
    }
  }
  return out;
}

std::string chances_needs_text(const TEntryChances& e, std::span<const std::string> teams,
                               TNeedsWording wording) {
  const bool details = wording == TNeedsWording::Details;
  std::string out;
  std::vector<std::string> items;
  char buf[96];
  for (const TNeed& n : e.needs) {
    // The range test guards the index into kRoundNames. Any other round falls back to its number,
    // counted from 1, so round 0 reads "(round 1)".
    if (details && n.round >= 0 && n.round < kRounds)
      std::snprintf(buf, sizeof buf, "%s (%s)", team_name(teams, n.team).c_str(),
                    kRoundNames[n.round]);
    else
      std::snprintf(buf, sizeof buf, "%s (round %d)", team_name(teams, n.team).c_str(),
                    n.round + 1);
    items.push_back(buf);
  }
  // An entry may win with quite different sets of winners, and then no team is common to all of
  // its outcomes.
  if (items.empty()) items.push_back("no team in particular");
  out += wrapped_list("  needs to win: ", items);
  items.clear();
  const std::uint64_t firsts = e.won_alone + e.tied_first;
  for (const TChampionCount& c : e.champions) {
    // A share needs firsts above zero to divide by; without it the Details wording falls back to
    // plain counts. One outcome in 3000 is 0.033 percent, which one decimal would show as 0.0, so
    // it reads "<0.1%"; 2999 in 3000 reads ">99.9%".
    if (details && firsts > 0) {
      const double share = 100.0 * static_cast<double>(c.outcomes) / static_cast<double>(firsts);
      // Never shown as 0 or 100 when it is not.
      if (share > 0 && share < 0.05)
        std::snprintf(buf, sizeof buf, "%s <0.1%%", team_name(teams, c.team).c_str());
      else if (share < 100 && share >= 99.95)
        std::snprintf(buf, sizeof buf, "%s >99.9%%", team_name(teams, c.team).c_str());
      else
        std::snprintf(buf, sizeof buf, "%s %.1f%%", team_name(teams, c.team).c_str(),
                      std::min(share, 100.0));
    } else {
      std::snprintf(buf, sizeof buf, "%s %llu", team_name(teams, c.team).c_str(),
                    static_cast<unsigned long long>(c.outcomes));
    }
    items.push_back(buf);
  }
  // The table's two labels have the same length, so its lists start in the same column. The longer
  // Details label gets a line of its own, because wrapped_list indents by the label and would
  // leave little room beside it.
  if (details)
    out += "  champions, in percent of the outcomes in which it finishes first:\n" +
           wrapped_list("    ", items);
  else
    out += wrapped_list("  champions:    ", items);
  return out;
}

namespace {

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string csv_field(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  // A quote inside the field is doubled, so 5" is written as "5""" with the outer pair around it.
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// Ten significant digits, without the table's "<0.001" forms, so a spreadsheet can calculate with
// the field: a third of 100 gives 33.33333333 and a hundred-thousandth gives 1e-05.
std::string csv_number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

// A row of fields, each quoted as it needs, and its line end.
std::string csv_row(const std::vector<std::string>& fields) {
  std::string out;
  for (size_t f = 0; f < fields.size(); ++f) {
    if (f) out += ',';
    out += csv_field(fields[f]);
  }
  return out + "\n";
}

// The expected winnings of every entry in the table's order, and how they
// were found.
std::string payouts_section(const TChancesResult& result, const std::vector<size_t>& order,
                            std::span<const std::string> files, std::span<const TEntry> entries) {
  // A cancelled run has only its totals, so the winnings are left out even when they were asked
  // for.
  if (!result.payouts || result.cancelled) return "";
  char buf[512];
  std::string out = "\nEXPECTED WINNINGS\n";
  if (result.payouts_exact)
    std::snprintf(buf, sizeof buf, "Mean payout over every outcome played out: %llu (exact)\n",
                  static_cast<unsigned long long>(result.payout_outcomes));
  else
    std::snprintf(buf, sizeof buf,
                  "Mean payout sampled: %llu outcomes drawn with every game a coin flip and %llu "
                  "by the seeds\n",
                  static_cast<unsigned long long>(result.payout_outcomes),
                  static_cast<unsigned long long>(result.payout_outcomes));
  out += buf;
  std::snprintf(buf, sizeof buf, "%s %s %12s %12s\n", fit("Name", kNameColumns).c_str(),
                fit("File", kFileColumns).c_str(), "Expected", "Seeded");
  out += buf;
  for (const size_t i : order) {
    const TEntryChances& e = result.entries[i];
    const std::string name = i < entries.size() ? display_name(entries[i]) : std::string();
    const std::string file = i < files.size() ? files[i] : std::string();
    // fit does the padding of the two text columns because a printf width counts bytes and would
    // shift the figures after a name with accented letters.
    std::snprintf(buf, sizeof buf, "%s %s %12.2f %12.2f\n", fit(name, kNameColumns).c_str(),
                  fit(file, kFileColumns).c_str(), e.expected, e.seeded_expected);
    out += buf;
  }
  return out;
}

std::string csv_money(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

}  // namespace

std::string chances_table(const TChancesResult& result, std::span<const std::string> files,
                          std::span<const TEntry> entries, std::span<const std::string> teams) {
  std::string out = header_lines(result);
  char buf[512];  // a row: names of up to 4 bytes a character
  std::snprintf(buf, sizeof buf, "%4s %s %s %5s %5s %5s %5s %11s %11s %8s %8s %8s %8s\n", "Rank",
                fit("Name", kNameColumns).c_str(), fit("File", kFileColumns).c_str(), "Total",
                "Max", "Best", "Worst", "Won alone", "Tied", "Chance%", "Tie%", "Seeded%",
                "SeedTie%");
  out += buf;
  std::vector<int> rank;
  const std::vector<size_t> order = chances_rank_order(result, rank);
  for (size_t row = 0; row < order.size(); ++row) {
    const size_t i = order[row];
    const TEntryChances& e = result.entries[i];
    const std::string name = i < entries.size() ? display_name(entries[i]) : std::string();
    const std::string file = i < files.size() ? files[i] : std::string();
    std::snprintf(buf, sizeof buf, "%4d %s %s %5d %5d %5s %5s %11llu %11llu %s %s %s %s\n",
                  rank[row], fit(name, kNameColumns).c_str(), fit(file, kFileColumns).c_str(),
                  e.total, e.max_total, place_text(e.best_place).c_str(),
                  place_text(e.worst_place).c_str(), static_cast<unsigned long long>(e.won_alone),
                  static_cast<unsigned long long>(e.tied_first), table_percent(e.chance).c_str(),
                  table_percent(e.tie_chance).c_str(), table_percent(e.seeded_chance).c_str(),
                  table_percent(e.seeded_tie_chance).c_str());
    out += buf;
  }
  // The two sections read entries[i] unchecked through contender_line, so they are written only if
  // every result entry has one. The rows above and the winnings below test each index themselves
  // and leave a missing name blank.
  if (entries.size() >= result.entries.size()) {
    out += winning_section(result, order, files, entries, teams);
    out += rooting_section(result, order, files, entries, teams);
  }
  return out + payouts_section(result, order, files, entries);
}

std::string chances_csv(const TChancesResult& result, std::span<const std::string> files,
                        std::span<const TEntry> entries) {
  // The header and the rows both go by this one flag; if they differed, the columns would no
  // longer match.
  const bool payouts = result.payouts && !result.cancelled;
  std::string out = std::string(kChancesCsvHeader) + (payouts ? kChancesCsvPayouts : "") + "\n";
  // A cancelled run leaves its fields empty instead of dropping them, so each row keeps the 14
  // columns of kChancesCsvHeader.
  const bool figures = !result.cancelled;
  for (size_t i = 0; i < result.entries.size(); ++i) {
    const TEntryChances& e = result.entries[i];
    std::vector<std::string> fields;
    fields.push_back(i < files.size() ? files[i] : "");
    fields.push_back(i < entries.size() ? name_field_text(entries[i].last_name) : "");
    fields.push_back(i < entries.size() ? name_field_text(entries[i].first_name) : "");
    fields.push_back(std::to_string(e.total));
    fields.push_back(std::to_string(e.max_total));
    fields.push_back(e.best_place == kUnknownPlace ? "" : std::to_string(e.best_place));
    fields.push_back(e.worst_place == kUnknownPlace ? "" : std::to_string(e.worst_place));
    fields.push_back(figures ? std::to_string(e.won_alone) : "");
    fields.push_back(figures ? std::to_string(e.tied_first) : "");
    // A figure of the whole run, repeated so that each row can be read without the others.
    fields.push_back(figures ? std::to_string(result.outcomes) : "");
    fields.push_back(figures ? csv_number(e.chance) : "");
    fields.push_back(figures ? csv_number(e.tie_chance) : "");
    fields.push_back(figures ? csv_number(e.seeded_chance) : "");
    fields.push_back(figures ? csv_number(e.seeded_tie_chance) : "");
    if (payouts) {
      fields.push_back(csv_money(e.expected));
      fields.push_back(csv_money(e.seeded_expected));
    }
    out += csv_row(fields);
  }
  return out;
}

std::string rooting_csv(const TChancesResult& result, std::span<const std::string> files,
                        std::span<const TEntry> entries, std::span<const std::string> teams) {
  std::string out = std::string(kRootingCsvHeader) + "\n";
  // The header still goes out, so a reader of the file finds its columns and simply no rows.
  if (result.cancelled) return out;
  for (size_t i = 0; i < result.entries.size(); ++i) {
    const TEntryChances& e = result.entries[i];
    // The same length rule as in rooting_moves: no guide, no rows. Unlike the table, the CSV keeps
    // the games that do not move the chance.
    if (e.rooting.size() != result.next_games.size()) continue;
    for (size_t k = 0; k < e.rooting.size(); ++k) {
      const TNextGame& g = result.next_games[k];
      const TRootingChance& c = e.rooting[k];
      out +=
          csv_row({i < files.size() ? files[i] : "",
                   i < entries.size() ? name_field_text(entries[i].last_name) : "",
                   i < entries.size() ? name_field_text(entries[i].first_name) : "",
                   std::to_string(g.game + 1), team_name(teams, g.team_a),
                   team_name(teams, g.team_b), csv_number(c.chance_if_a), csv_number(c.chance_if_b),
                   csv_number(c.seeded_if_a), csv_number(c.seeded_if_b)});
    }
  }
  return out;
}
