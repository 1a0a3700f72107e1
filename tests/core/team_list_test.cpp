// The team list of a new pool: its checks, and "name,seed" lists put in
// bracket order.
#include "core/team_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/text_encoding.h"

namespace {

// Team 0 to Team n-1, all different; names(64) is a good list.
std::vector<std::string> names(int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back("Team " + std::to_string(i));
  return out;
}

// UTF-8 text as UTF-16 with its byte-order mark.
std::string utf16(const std::string& text, bool big_endian) {
  // The byte-order mark comes first: FE FF for big end first, FF FE for little.
  std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  auto unit = [&](unsigned u) {
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out += big_endian ? hi : lo;
    out += big_endian ? lo : hi;
  };
  // No step in the loop head: next_utf8 moves pos past the character it reads. On failure the loop
  // has to end, as pos might not move.
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t c = 0;
    if (!next_utf8(text, pos, c)) {
      ADD_FAILURE() << "not UTF-8";
      break;
    }
    if (c < 0x10000) {
      unit(c);
    } else {
      // Characters from 0x10000 up take two units, with the high ten bits in the first and the low
      // ten in the second. U+1F3C0 less 0x10000 is 0xF3C0, which gives 0xD83C and 0xDFC0.
      unit(0xD800 + ((c - 0x10000) >> 10));
      unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return out;
}

std::string lines(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& s : v) out += s + "\n";
  return out;
}

TEST(TeamList, ChecksEveryNameBeforeAnythingIsWritten) {
  auto with = [](int at, const std::string& name) {
    auto v = names(64);
    v[static_cast<std::size_t>(at)] = name;
    return lines(v);
  };
  // The first error alone is compared. In the second row substr(7) cuts off "Team 0" and its line
  // end, whose place the row's own first line takes.
  const struct {
    const char* what;
    std::string text;
    const char* first_error;  // empty: the list is good
  } cases[] = {
      {"64 names", lines(names(64)), ""},
      {"old line ends and blanks around names", "  Team 0 \r\n" + lines(names(64)).substr(7), ""},
      {"blank lines after the last", lines(names(64)) + "\n\n", ""},
      {"63 names", lines(names(63)), "64 team names are needed; the list has 63."},
      {"65 names", lines(names(65)), "64 team names are needed; the list has 65."},
      {"a blank line", with(10, ""), "Line 11 has no team name."},
      {"19 characters", with(3, "Texas A&M-Corpus Ch"), ""},
      {"20 characters", with(3, "Texas A&M-Corpus Chr"),
       "The team name \"Texas A&M-Corpus Chr\" is longer than the 19 bytes a name may have (a "
       "letter such as \"\xC3\xA9\" takes 2)."},
      {"twice", with(7, "Team 3"), "The team name \"Team 3\" is in the list twice."},
      {"twice in other letters", with(7, "TEAM 3"),
       "The team name \"TEAM 3\" is in the list twice."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TTeamList list = parse_team_list(c.text);
    if (!*c.first_error) {
      ASSERT_TRUE(list.ok()) << list.errors[0].text;
      EXPECT_EQ(list.teams.size(), 64u);
      EXPECT_EQ(list.teams[0], "Team 0");
    } else {
      ASSERT_FALSE(list.ok());
      EXPECT_EQ(list.errors[0].text, c.first_error);
      EXPECT_EQ(list.errors[0].caption, std::string("Teams"));
      // A refused list yields no teams, so there is no half list to write.
      EXPECT_TRUE(list.teams.empty());
    }
  }
}

// The list as another editor saves it, and names that only look alike.
TEST(TeamList, ListsOfOtherEditorsAndLookAlikeNames) {
  // Here several places can change at once, and eol ends every line, so the same 64 names can be
  // given with \r\n or \r.
  auto with = [](std::vector<std::pair<int, std::string>> changes, const char* eol = "\n") {
    auto v = names(64);
    for (const auto& [at, name] : changes) v[static_cast<std::size_t>(at)] = name;
    std::string out;
    for (const auto& s : v) out += s + eol;
    return out;
  };
  const std::string bom = "\xEF\xBB\xBF";
  // Rows with an error leave at and name at their defaults. The first row's 18 letters and the 3
  // bytes of the mark make 21, over the limit of 19, so a mark taken as part of the name would be
  // refused. In the last row substr(14) cuts off two lines of 7 bytes.
  const struct {
    const char* what;
    std::string text;
    const char* first_error;  // empty: the list is good, with name at place at
    int at = 0;
    std::string name = {};
  } cases[] = {
      {"a byte-order mark, 18 letters first", bom + with({{0, "Abcdefghijklmnopqr"}}), "", 0,
       "Abcdefghijklmnopqr"},
      {"a byte-order mark, the first team twice", bom + with({{63, "Team 0"}}),
       "The team name \"Team 0\" is in the list twice."},
      {"UTF-16, little end first", utf16(with({{5, "Caf\xC3\xA9"}}, "\r\n"), false), "", 5,
       "Caf\xC3\xA9"},
      {"UTF-16, big end first", utf16(with({{5, "\xF0\x9F\x8F\x80 Hoops"}}), true), "", 5,
       "\xF0\x9F\x8F\x80 Hoops"},
      {"an escape", with({{2, "Team\x1B[31m"}}),
       "Line 3 holds a control character (code 27), which no team name may have."},
      {"a bell", with({{4, "Bell\a"}}),
       "Line 5 holds a control character (code 7), which no team name may have."},
      {"a zero byte", with({{6, std::string("Nul\0x", 5)}}),
       "Line 7 holds a control character (code 0), which no team name may have."},
      {"a tab inside a name", with({{8, "Tab\tName"}}),
       "Line 9 holds a control character (code 9), which no team name may have."},
      {"Latin-1", with({{9, "Caf\xE9"}}),
       "Line 10 is not UTF-8 text; save the list as UTF-8 (or as Unicode) and try again."},
      {"an overlong slash", with({{10, "A\xC0\xAF"}}),
       "Line 11 is not UTF-8 text; save the list as UTF-8 (or as Unicode) and try again."},
      {"a surrogate", with({{11, "\xED\xA0\x80"}}),
       "Line 12 is not UTF-8 text; save the list as UTF-8 (or as Unicode) and try again."},
      {"a character cut short", with({{12, "Caf\xC3"}}),
       "Line 13 is not UTF-8 text; save the list as UTF-8 (or as Unicode) and try again."},
      {"a no-break space",
       with({{7,
              "Team\xC2\xA0"
              "3"}}),
       "The team name \"Team\xC2\xA0"
       "3\" is in the list twice."},
      {"two spaces", with({{7, "Team  3"}}), "The team name \"Team  3\" is in the list twice."},
      {"a thin space at the end", with({{7, "Team 3\xE2\x80\x89"}}),
       "The team name \"Team 3\" is in the list twice."},
      {"a zero-width space", with({{7, "Team\xE2\x80\x8B 3"}}),
       "The team name \"Team\xE2\x80\x8B 3\" is in the list twice."},
      {"accents in other letters", with({{0, "Caf\xC3\xA9"}, {1, "CAF\xC3\x89"}}),
       "The team name \"CAF\xC3\x89\" is in the list twice."},
      {"a comma in a name", with({{3, "Texas A&M, Corpus"}}), "", 3, "Texas A&M, Corpus"},
      {"a comma and a word after it", with({{3, "Miami, Ohio"}, {4, "Miami, 2nd"}}), "", 4,
       "Miami, 2nd"},
      {"old Mac line ends", with({}, "\r"), "", 63, "Team 63"},
      {"mixed line ends", "Team 0\rTeam 1\r\n" + with({}).substr(14), "", 1, "Team 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TTeamList list = parse_team_list(c.text);
    if (!*c.first_error) {
      EXPECT_TRUE(list.ok()) << list.errors[0].text;
      // EXPECT lets the remaining rows run after a failure, so this guards the indexing below.
      if (list.teams.size() != 64) continue;
      EXPECT_EQ(list.teams[static_cast<std::size_t>(c.at)], c.name);
      // When another place was changed, the first name must still be plain Team 0, with no
      // byte-order mark left in front.
      EXPECT_EQ(list.teams[0], c.at == 0 ? c.name : "Team 0");
    } else {
      EXPECT_FALSE(list.ok());
      // errors is empty for a good list, so errors[0] must not be read.
      if (list.ok()) continue;
      EXPECT_EQ(list.errors[0].text, c.first_error);
      EXPECT_TRUE(list.teams.empty());
    }
  }
}

// Lists of "name,seed" come back in bracket order without the seeds. A seed's four teams go to
// regions 0 to 3 in the order they stand in the list.
TEST(TeamList, NameAndSeedLinesInAnyOrderGoToTheirPlaces) {
  // Region r's team of seed s is "R<r> S<s>".
  std::vector<std::string> seeded;
  for (int r = 0; r < 4; ++r)
    for (int s = 1; s <= 16; ++s)
      seeded.push_back("R" + std::to_string(r) + " S" + std::to_string(s) + "," +
                       std::to_string(s));
  for (unsigned shuffle : {0u, 1u, 2u}) {
    auto v = seeded;
    // Any order, as long as the regions come in order for each seed.
    if (shuffle)
      std::stable_sort(v.begin(), v.end(), [&](const std::string& a, const std::string& b) {
        // substr(3) cuts off the region, such as "R0 ", so the four teams of a seed have the same
        // sort key and the stable sort keeps them in region order. The added character changes the
        // hashes from one shuffle to the next.
        return std::hash<std::string>{}(a.substr(3) + char(shuffle)) <
               std::hash<std::string>{}(b.substr(3) + char(shuffle));
      });
    const TTeamList list = parse_team_list(lines(v));
    ASSERT_TRUE(list.ok()) << list.errors[0].text;
    // The seeds down a region's 16 places; each pair that meets in round 1 adds up to 17.
    const int order[16] = {1, 16, 8, 9, 5, 12, 4, 13, 6, 11, 3, 14, 7, 10, 2, 15};
    // Region r fills places r * 16 to r * 16 + 15, so place 36 is region 2, i = 4: "R2 S5".
    for (int r = 0; r < 4; ++r)
      for (int i = 0; i < 16; ++i)
        EXPECT_EQ(list.teams[static_cast<std::size_t>(r * 16 + i)],
                  "R" + std::to_string(r) + " S" + std::to_string(order[i]));
  }

  auto broken = seeded;
  // The other lines all end in a seed, so 17 is refused as a seed out of range and not taken as
  // part of a name, as "Miami, 2nd" is above.
  broken[5] = "R0 S6,17";
  EXPECT_EQ(parse_team_list(lines(broken)).errors[0].text,
            "Line 6: \"R0 S6,17\" needs a seed from 1 to 16 after the comma.");
  broken = seeded;
  broken[5] = "R0 S6,5";  // seed 5 five times, seed 6 three
  const TTeamList list = parse_team_list(lines(broken));
  ASSERT_FALSE(list.ok());
  // Seed 6, left with three teams, is wrong too, but seed 5 is reported first.
  EXPECT_EQ(list.errors[0].text,
            "Seed 5 is given to 5 teams; each seed from 1 to 16 goes to four teams, one a region.");
}

}  // namespace
