// The team list of a new pool: its checks, and "name,seed" lists put in
// bracket order.
#include "core/team_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> names(int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back("Team " + std::to_string(i));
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
       "The team name \"Texas A&M-Corpus Chr\" is longer than the 19 characters a name may have."},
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
      EXPECT_TRUE(list.teams.empty());
    }
  }
}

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
        return std::hash<std::string>{}(a.substr(3) + char(shuffle)) <
               std::hash<std::string>{}(b.substr(3) + char(shuffle));
      });
    const TTeamList list = parse_team_list(lines(v));
    ASSERT_TRUE(list.ok()) << list.errors[0].text;
    const int order[16] = {1, 16, 8, 9, 5, 12, 4, 13, 6, 11, 3, 14, 7, 10, 2, 15};
    for (int r = 0; r < 4; ++r)
      for (int i = 0; i < 16; ++i)
        EXPECT_EQ(list.teams[static_cast<std::size_t>(r * 16 + i)],
                  "R" + std::to_string(r) + " S" + std::to_string(order[i]));
  }

  auto broken = seeded;
  broken[5] = "R0 S6,17";
  EXPECT_EQ(parse_team_list(lines(broken)).errors[0].text,
            "Line 6: \"R0 S6,17\" needs a seed from 1 to 16 after the comma.");
  broken = seeded;
  broken[5] = "R0 S6,5";  // seed 5 five times, seed 6 three
  const TTeamList list = parse_team_list(lines(broken));
  ASSERT_FALSE(list.ok());
  EXPECT_EQ(list.errors[0].text,
            "Seed 5 is given to 5 teams; each seed from 1 to 16 goes to four teams, one a region.");
}

}  // namespace
