// The standings pages as text: every entry on them, every name escaped, the
// key's state, the payouts only with a fee, and publishing into a folder of
// its own, never the pool folder.
#include "scoring/standings_site.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/bracket_svg.h"
#include "core/pool_settings.h"
#include "scoring/standings_publish.h"
#include "support/brackets.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;

// Builds pools in memory, turns them into pages with standings_site and searches the HTML as plain
// text. The helpers supply teams, entries, a key and fixed options; page finds a page by file name
// and count tallies markup in it. The last test works on disk instead: it writes a pool folder,
// calls publish_standings and compares the folder's files before and after. Team names carry two
// digits, Team00 to Team63, so none is the start of another and a search cannot hit the wrong
// team.
std::vector<std::string> standard_teams() {
  std::vector<std::string> teams;
  char name[16];
  for (int t = 0; t < kTeams; ++t) {
    std::snprintf(name, sizeof name, "Team%02d", t);
    teams.push_back(name);
  }
  return teams;
}

// Names longer than the field are cut to kNameSize - 1 bytes and still end in a zero byte. The
// same seed gives the same bracket, so tests can rebuild an entry exactly.
TEntry entry(const char* last, const char* first, unsigned seed) {
  TEntry e;
  std::snprintf(e.last_name, kNameSize, "%s", last);
  std::snprintf(e.first_name, kNameSize, "%s", first);
  TPicks p;
  varied_bracket(p, seed);
  std::memcpy(e.picks, p, sizeof p);
  return e;
}

// A pool of four entries, one of them named as markup, under a key with
// rounds 1 and 2 decided but for the games open given.
TPool make_pool(std::vector<std::string> teams = standard_teams(),
                const std::vector<std::pair<int, int>>& open = {}) {
  // Two decided rounds are 32 + 16 = 48 games, which leaves 15 open, few enough to play out each
  // outcome.
  TPicks key;
  first_team_key(key, 2);
  for (const auto& [r, j] : open) key[r][j] = -1;
  std::vector<TEntry> brackets = {entry("Lindqvist", "Sofia", 1), entry("<script>", "x", 2),
                                  entry("\xC5\x81ukasiewicz", "Zo\xC3\xAB", 3),
                                  entry("O'Neil & Sons", "\"Sam\"", 4)};
  // Matched to the brackets by position: the entry named as markup belongs to ENTRY001.QVR, which
  // the escaping test relies on for its note.
  std::vector<std::string> files = {"ENTRY000.QVR", "ENTRY001.QVR", "ENTRY002.QVR", "ENTRY003.QVR"};
  return TPool("", std::move(teams), key, std::move(brackets), std::move(files));
}

// A fixed date makes the printed state line predictable, and one thread keeps the work on the
// chances in a single sequence.
TSiteOptions options() {
  TSiteOptions o;
  o.date = "2027-03-21 07:45";
  o.chances.threads = 1;
  return o;
}

// The pointer refers into site.pages, so it is good only while that site lives and is not assigned
// anew. A missing page gives nullptr.
const TSitePage* page(const TStandingsSite& site, const std::string& file) {
  for (const TSitePage& p : site.pages)
    if (p.file == file) return &p;
  return nullptr;
}

// Matches do not overlap: "aa" is found twice in "aaaa". The text searched for must not be empty,
// as the position would then never move on.
std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size()) ++n;
  return n;
}

TEST(StandingsSite, EveryEntryHasItsRowAndItsPageAndTheKeyStateIsSaid) {
  const TPool pool = make_pool();
  const TStandingsSite site = standings_site(pool, options());
  ASSERT_TRUE(site.error.empty());
  ASSERT_FALSE(site.pages.empty());
  EXPECT_EQ(site.pages[0].file, "index.html");
  const std::string& index = site.pages[0].html;
  for (int i = 0; i < 4; ++i) {
    const std::string file = "ENTRY00" + std::to_string(i) + ".QVR";
    EXPECT_NE(index.find("<td>" + file + "</td>"), std::string::npos) << file;
    const std::string entry_page = "entry-ENTRY00" + std::to_string(i) + ".html";
    EXPECT_NE(index.find("href=\"" + entry_page + "\""), std::string::npos);
    ASSERT_NE(page(site, entry_page), nullptr) << entry_page;
    EXPECT_NE(page(site, entry_page)->html.find("<svg class=\"bracket\""), std::string::npos);
  }
  // Exactly four rows, so an entry listed twice fails here although the searches above would pass.
  EXPECT_EQ(count(index, "<tr data-name="), 4u);
  EXPECT_NE(page(site, "popularity.html"), nullptr);
  // Rounds 1 and 2 decided: 48 games.
  EXPECT_NE(index.find("2027-03-21 07:45, after 48 of 63 games."), std::string::npos);
  // 15 open games make 32768 outcomes, so the chances here are exact and the page says so.
  EXPECT_NE(index.find("every outcome of the 15 open games played out"), std::string::npos);
  EXPECT_NE(index.find("<title>Standings</title>"), std::string::npos);
  // With no "://" in the pages, none of them can load or link to anything by a full web address.
  for (const TSitePage& p : site.pages) EXPECT_EQ(p.html.find("://"), std::string::npos) << p.file;
}

TEST(StandingsSite, KeyStatesFromNoGameToEveryGame) {
  const struct {
    int decided_rounds;
    const char* says;
  } cases[] = {{0, "before the first game"},
               {1, "after 32 of 63 games"},
               {5, "after 62 of 63 games"},
               {6, "after all 63 games"}};
  for (const auto& c : cases) {
    TPicks key;
    first_team_key(key, c.decided_rounds);
    const TPool pool("", standard_teams(), key, {entry("A", "B", 1)}, {"ENTRY000.QVR"});
    TSiteOptions o = options();
    // With no round decided there are 63 open games, far too many to play out, so the sample count
    // is kept small to hold down the running time.
    o.chances.samples = 1000;
    const TStandingsSite site = standings_site(pool, o);
    ASSERT_FALSE(site.pages.empty());
    EXPECT_NE(site.pages[0].html.find(c.says), std::string::npos) << c.says;
  }
}

TEST(StandingsSite, EveryNameIsEscapedOnEveryPage) {
  std::vector<std::string> teams = standard_teams();
  teams[0] = "</script><b>x";  // wins its games under the key: on every page
  // Team 2 wins its first-round game under the key. Its name holds the ampersand and both kinds of
  // quote, which matter inside attributes as well as in text.
  teams[2] = "A&B \"q\" 'z'";
  TSiteOptions o = options();
  o.pool_name = "<i>Office</i> Pool";
  // Notes are looked up by the entry's file name, so this one lands in the row of the entry named
  // as markup.
  o.entry_notes["ENTRY001.QVR"] = "<u>changed after lock</u>";
  o.lock_note = "Since the lock <u>at</u> noon";
  const TStandingsSite site = standings_site(make_pool(teams), o);
  ASSERT_FALSE(site.pages.empty());
  for (const TSitePage& p : site.pages) {
    // The page's one script, and no markup from a name.
    EXPECT_EQ(count(p.html, "<script"), 1u) << p.file;
    EXPECT_EQ(count(p.html, "</script>"), 1u) << p.file;
    for (const char* markup : {"<b>", "<i>", "<u>", "A&B", "\"q\""})
      EXPECT_EQ(p.html.find(markup), std::string::npos) << p.file << " " << markup;
  }
  const std::string& index = site.pages[0].html;
  EXPECT_NE(index.find("&lt;script&gt;, x"), std::string::npos);
  // The exact text also catches escaping done twice or in the wrong order: if the ampersand came
  // last, the quote would read &amp;#39; instead.
  EXPECT_NE(index.find("O&#39;Neil &amp; Sons, &quot;Sam&quot;"), std::string::npos);
  // UTF-8 letters go through byte for byte; only markup characters are replaced.
  EXPECT_NE(index.find("\xC5\x81ukasiewicz, Zo\xC3\xAB"), std::string::npos);
  EXPECT_NE(index.find("<title>&lt;i&gt;Office&lt;/i&gt; Pool</title>"), std::string::npos);
  EXPECT_NE(index.find("<span class=\"flag\">&lt;u&gt;changed after lock&lt;/u&gt;</span>"),
            std::string::npos);
  EXPECT_NE(page(site, "popularity.html")->html.find("&lt;/script&gt;&lt;b&gt;x"),
            std::string::npos);
  EXPECT_NE(page(site, "entry-ENTRY000.html")->html.find("A&amp;B &quot;q&quot; &#39;z&#39;"),
            std::string::npos);
}

TEST(StandingsSite, PayoutsOnlyWithAFeeAndTheRulesLineOnlyWhenNotTheDefault) {
  // No rules are set yet, so this first site shows the defaults: no fee, hence no pot, payout or
  // expected winnings.
  TPool pool = make_pool();
  TStandingsSite site = standings_site(pool, options());
  ASSERT_FALSE(site.pages.empty());
  EXPECT_EQ(site.pages[0].html.find("Payout"), std::string::npos);
  EXPECT_EQ(site.pages[0].html.find("Expected"), std::string::npos);
  EXPECT_EQ(site.pages[0].html.find("Rules:"), std::string::npos);
  EXPECT_EQ(site.pages[0].html.find("Pot "), std::string::npos);

  TPoolRules rules;
  rules.fee_cents = 1000;
  // Shares are in hundredths of a percent: 7000 of 10000 of the 4000 cents is 2800, and 3000 is
  // 1200.
  rules.payouts = {7000, 3000};
  pool.set_rules(rules);
  site = standings_site(pool, options());
  ASSERT_FALSE(site.pages.empty());
  const std::string& index = site.pages[0].html;
  EXPECT_NE(index.find("<button type=\"button\">Payout</button>"), std::string::npos);
  EXPECT_NE(index.find("Pot $40.00 from 4 entries."), std::string::npos);
  EXPECT_NE(index.find("Rules: "), std::string::npos);
  // The pot of $40.00 goes out as $28.00 and $12.00 (or shared by a tie).
  long long paid = 0;
  for (std::size_t at = 0;
       (at = index.find("<td class=\"num\" data-v=\"", at)) != std::string::npos; ++at) {
    const std::size_t end = index.find("</td>", at);
    const std::string cell = index.substr(at, end - at);
    // Other number cells open with the same tag, so the dollar sign picks out the money. The tag
    // is 24 characters long, data-v holds cents, and stoll stops at the closing quote.
    if (cell.find(">$") != std::string::npos) paid += std::stoll(cell.substr(24));
  }
  EXPECT_EQ(paid, 4000);
  EXPECT_NE(page(site, "entry-ENTRY000.html")->html.find("Payout $"), std::string::npos);
  // Every outcome pays the whole pot out, so the expected winnings add up to
  // it (each rounded to the cent).
  EXPECT_NE(index.find("<button type=\"button\">Expected</button>"), std::string::npos);
  long long expected = 0;
  int cells = 0;
  // The second class name keeps these cells out of the payout sum above, whose search text closes
  // the quote right after num.
  const std::string exp_cell = "<td class=\"num expected\" data-v=\"";
  for (std::size_t at = 0; (at = index.find(exp_cell, at)) != std::string::npos; ++at) {
    expected += std::stoll(index.substr(at + exp_cell.size()));
    ++cells;
  }
  EXPECT_EQ(cells, 4);
  // Four cells, each off by at most half a cent from rounding, can miss the pot by 2 cents at
  // most.
  EXPECT_NEAR(static_cast<double>(expected), 4000, 2);
  EXPECT_NE(page(site, "entry-ENTRY000.html")->html.find("Expected $"), std::string::npos);

  // Under a bonus by the winner or by the loser the chances are played out.
  rules.bonus = TBonus::Seed;
  pool.set_rules(rules);
  // Assigning a new site leaves index, a reference into the old pages, unusable, so from here on
  // the page is reached through site.pages[0].
  site = standings_site(pool, options());
  ASSERT_FALSE(site.pages.empty());
  EXPECT_EQ(site.pages[0].html.find("not worked out under these rules"), std::string::npos);
  EXPECT_NE(site.pages[0].html.find("%</td>"), std::string::npos);
  rules.bonus = TBonus::UpsetTimes;
  pool.set_rules(rules);
  site = standings_site(pool, options());
  ASSERT_FALSE(site.pages.empty());
  EXPECT_EQ(site.pages[0].html.find("not worked out under these rules"), std::string::npos);
  EXPECT_NE(site.pages[0].html.find("%</td>"), std::string::npos);
}

TEST(StandingsSite, ChancesBeyondTheExactBoundAreSampledAndSaySo) {
  // The first round still open: 63 games.
  TPicks key;
  first_team_key(key, 0);
  const TPool pool("", standard_teams(), key, {entry("A", "B", 1), entry("C", "D", 2)},
                   {"ENTRY000.QVR", "ENTRY001.QVR"});
  TSiteOptions o = options();
  // The page has to state this very number, which shows that the option reaches both the sampling
  // and the text.
  o.chances.samples = 2000;
  const TStandingsSite site = standings_site(pool, o);
  ASSERT_FALSE(site.pages.empty());
  EXPECT_NE(site.pages[0].html.find("estimated from 2000 sampled outcomes of the 63 open games"),
            std::string::npos);
  // A sample can miss the rare outcome that gives an entry its best or worst place, so the page
  // must not claim either.
  EXPECT_NE(site.pages[0].html.find("best and worst places are not worked out"), std::string::npos);
}

TEST(StandingsSite, TheRootingGuideWhereTheChancesGiveOne) {
  // Round 3 on open, the next games those of round 3: each moves someone.
  const TStandingsSite site = standings_site(make_pool(), options());
  const TSitePage* guide = page(site, "rooting.html");
  ASSERT_NE(guide, nullptr);
  // Rounds 1 and 2 take up games 1 to 48, so 49 is the first game of round 3. Its number cell
  // spans two rows.
  EXPECT_NE(guide->html.find("<td rowspan=\"2\">Game 49</td>"), std::string::npos);
  EXPECT_NE(site.pages[0].html.find("href=\"rooting.html\""), std::string::npos);
  // Every game decided: no next games, no guide.
  TPicks key;
  first_team_key(key, kRounds);
  const TPool done("", standard_teams(), key, {entry("A", "B", 1)}, {"ENTRY000.QVR"});
  const TStandingsSite over = standings_site(done, options());
  // Both the page and the link to it must be gone, or the index would point at a file that is
  // never written.
  EXPECT_EQ(page(over, "rooting.html"), nullptr);
  EXPECT_EQ(over.pages[0].html.find("rooting.html"), std::string::npos);
}

TEST(StandingsSite, PickPopularityCountsEachRoundReached) {
  TPicks first_team;
  first_team_bracket(first_team);
  TEntry a, b;
  std::memcpy(a.picks, first_team, sizeof first_team);
  std::memcpy(b.picks, first_team, sizeof first_team);
  carry(b.picks, 1, 4);  // team 1 in place of team 0 up to the final,
  b.picks[5][0] = 32;    // which team 32 wins
  TPicks key;
  first_team_key(key, 2);
  const TPool pool("", standard_teams(), key, {a, b}, {"ENTRY000.QVR", "ENTRY001.QVR"});
  const TStandingsSite site = standings_site(pool, options());
  const std::string& html = page(site, "popularity.html")->html;
  // Cuts one team's row out of the table. A missing team gives an empty string, from which cells
  // makes an empty list, so the comparison fails instead of reading another row.
  auto row = [&](const std::string& team) {
    const std::size_t at = html.find("<tr data-name=\"" + team + "\">");
    return at == std::string::npos ? std::string() : html.substr(at, html.find("</tr>", at) - at);
  };
  auto cells = [&](const std::string& r) {
    std::vector<std::string> out;
    for (std::size_t at = 0; (at = r.find("data-v=\"", at)) != std::string::npos;) {
      // Steps over the 8 characters of data-v=" to the value, and the next search starts from
      // there.
      at += 8;
      out.push_back(r.substr(at, r.find('"', at) - at));
    }
    return out;
  };
  // Seed, then entries picking it to reach each round, then the round it went out in.
  EXPECT_EQ(cells(row("Team00")),
            (std::vector<std::string>{"1", "1", "1", "1", "1", "1", "1", ""}));
  // Entry b carries team 1 through five rounds but not the final, hence five ones and a 0. The key
  // has it losing in round 1, the last value.
  EXPECT_EQ(cells(row("Team01")),
            (std::vector<std::string>{"16", "1", "1", "1", "1", "1", "0", "1"}));
  // Both entries bring team 32 through five rounds, and only b lets it win the final.
  EXPECT_EQ(cells(row("Team32")),
            (std::vector<std::string>{"1", "2", "2", "2", "2", "2", "1", ""}));
  EXPECT_NE(html.find("<li>Team00: 1 entry (50.0%)</li>"), std::string::npos);
  EXPECT_NE(html.find("<li>Team32: 1 entry (50.0%)</li>"), std::string::npos);
}

TEST(StandingsSite, EntryPageNamesAreSafeAndApartWhateverTheCase) {
  EXPECT_EQ(entry_page_name("ENTRY003.QVR"), "entry-ENTRY003.html");
  EXPECT_EQ(entry_page_name("Entry 7#?.qvr"), "entry-Entry_7__.html");
  // The accented letter is two bytes in UTF-8 and each becomes an underscore, so the page name
  // stays plain ASCII.
  EXPECT_EQ(entry_page_name("ENTRY\xC3\xA9.QVR"), "entry-ENTRY__.html");
  TPicks key;
  first_team_key(key, 2);
  const TPool pool("", standard_teams(), key, {entry("A", "B", 1), entry("C", "D", 2)},
                   {"ENTRY003.QVR", "entry003.qvr"});
  const TStandingsSite site = standings_site(pool, options());
  EXPECT_NE(page(site, "entry-ENTRY003.html"), nullptr);
  // The two names differ only in case and would be one file on a file system that ignores case, so
  // the second page gets a number.
  EXPECT_NE(page(site, "entry-entry003-2.html"), nullptr);
}

TEST(StandingsSite, TheBracketMarksPicksAsTheWindowDoes) {
  TPicks key;
  first_team_key(key, 1);
  // Game 1 is between teams 2 and 3, so this makes the bracket's pick of team 2 its one wrong pick
  // in round 1.
  key[0][1] = 3;  // team 2 lost in round 1
  TPicks picks;
  first_team_bracket(picks);
  const std::string svg = bracket_svg(standard_teams(), picks, key);
  // Round 1: 31 right, game 2 wrong; team 2 picked again in round 2 only (slot 0 is team 0).
  EXPECT_EQ(count(svg, "class=\"right\""), 31u);
  EXPECT_EQ(count(svg, "class=\"wrong\""), 1u);
  EXPECT_NE(svg.find("<title>wrong: Team03 won</title>"), std::string::npos);
  // Rounds 2 and 3 are undecided in the key, but team 2 is already out, so its two later picks
  // count as lost, not as wrong or still open.
  picks[1][0] = 2;
  picks[2][0] = 2;
  const std::string lost = bracket_svg(standard_teams(), picks, key);
  EXPECT_EQ(count(lost, "class=\"lost\""), 2u);
}

// Publishing: a folder of its own, made when missing; the pool folder's files
// as they were.
std::map<std::string, std::string> files_of(const std::string& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    out[e.path().string()] = text.str();
  }
  return out;
}

TEST(StandingsPublish, WritesIntoAFolderOfItsOwnAndRefusesThePoolFolder) {
  TestFolder pool;
  TPicks key, p;
  first_team_key(key, 2);
  write_key(pool, key);
  for (int i = 0; i < 3; ++i) {
    varied_bracket(p, i + 1);
    write_entry(pool, "ENTRY00" + std::to_string(i) + ".QVR", "Last" + std::to_string(i), "F", p);
  }
  {
    // The enclosing block closes both streams, so the files are complete on disk before they are
    // read back.
    std::ofstream setup(pool.path("SETUP.QVS"));
    for (const std::string& t : standard_teams()) setup << t << "\r\n";
    std::ofstream settings(pool.path("POOL.QVS"));
    settings << "name = Office <Pool>\n";
  }
  const auto before = files_of(pool.dir());
  TSiteOptions o = options();

  // Three spellings of one folder: as given, with a trailing dot, and up and down again. Comparing
  // the paths as text would let the last two through.
  for (const std::string& same : {pool.dir(), pool.dir() + "/.",
                                  pool.dir() + "/../" + fs::path(pool.dir()).filename().string()}) {
    const TPublishResult r = publish_standings(pool.dir(), same, o);
    EXPECT_EQ(r.status, TPublishStatus::PoolFolder) << same;
    EXPECT_NE(publish_message(r, same).text.find("is the pool folder"), std::string::npos);
  }
  EXPECT_EQ(files_of(pool.dir()), before);

  TestFolder out;
  const std::string dir = out.path("web/today");  // made, with its parent
  const TPublishResult r = publish_standings(pool.dir(), dir, o);
  ASSERT_EQ(r.status, TPublishStatus::Ok) << r.detail;
  // The 15 open games allow exact chances, so the rooting guide is among the pages; without it the
  // count would be 5.
  EXPECT_EQ(r.pages, 3 + 3);  // the entries, index, popularity, rooting
  EXPECT_EQ(files_of(pool.dir()), before);
  const auto written = files_of(dir);
  EXPECT_EQ(written.size(), 6u);
  const std::string index = written.at(dir + "/index.html");
  EXPECT_NE(index.find("<h1>Office &lt;Pool&gt;</h1>"), std::string::npos);
  EXPECT_NE(publish_message(r, dir).text.find("6 standings pages written into"), std::string::npos);

  // Over the pages of an earlier run; a file where the folder should be.
  EXPECT_EQ(publish_standings(pool.dir(), dir, o).status, TPublishStatus::Ok);
  out.write("plain", "x");
  EXPECT_EQ(publish_standings(pool.dir(), out.path("plain"), o).status, TPublishStatus::NotAFolder);

  // A bad settings line: nothing written, the line named.
  {
    // Opening the stream this way empties the file first, so the bad line is all the settings
    // hold.
    std::ofstream settings(pool.path("POOL.QVS"));
    settings << "bonus = sead\n";
  }
  const TPublishResult bad = publish_standings(pool.dir(), out.path("other"), o);
  EXPECT_EQ(bad.status, TPublishStatus::Settings);
  EXPECT_NE(bad.detail.find("sead"), std::string::npos);
  // The settings have to be checked before the target folder is made, or an empty one would be
  // left behind.
  EXPECT_FALSE(fs::exists(out.path("other")));
}

}  // namespace
