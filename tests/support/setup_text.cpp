/*
 * Builds setup files as text, one team name per line. A name's place is its team number, so Team00
 * on the first line is team 0. The functions only return strings; writing them to a folder is left
 * to the caller.
 */
#include "support/setup_text.h"

#include <cstdio>

std::string standard_setup() {
  std::string s;
  char buf[16];
  // Two digits keep the names equally long: Team05 here, where numbered_team_lines gives Team5. A
  // line with its terminator takes 8 of the 16 bytes.
  for (int t = 0; t < 64; ++t) {
    std::snprintf(buf, sizeof buf, "Team%02d\n", t);
    s += buf;
  }
  return s;
}

std::string long_names_setup() {
  // Adjacent literals join into one string, so a name without its own line feed would run into the
  // next and leave 63 lines. Longer names are already cut to 19 characters, as in Montana State
  // Bobca.
  return "Fairleigh Dickinson\n"
         "Longwood University\n"
         "Texas A&M-Corpus Ch\n"
         "Mount St. Mary's\n"
         "Saint Mary's (CA)\n"
         "North Carolina St.\n"
         "Florida Atlantic\n"
         "Mississippi State\n"
         "UC Santa Barbara\n"
         "Northern Kentucky\n"
         "Southeast Missouri\n"
         "Kennesaw State Owls\n"
         "Grand Canyon Lopes\n"
         "Louisiana Lafayette\n"
         "Oral Roberts Golden\n"
         "Colgate Raiders\n"
         "Montana State Bobca\n"
         "Virginia Commonweal\n"
         "Boise State Broncos\n"
         "Charleston Cougars\n"
         "Iowa State Cyclones\n"
         "Kent State Golden F\n"
         "Drake University\n"
         "Furman Paladins\n"
         "Penn State Nittany\n"
         "Princeton Tigers\n"
         "Northwestern Wildca\n"
         "Providence Friars\n"
         "Auburn University\n"
         "Michigan State Spar\n"
         "Utah State Aggies\n"
         "Marquette Golden Ea\n"
         "Arizona State Sun D\n"
         "Nevada Wolf Pack\n"
         "West Virginia Mount\n"
         "Creighton Bluejays\n"
         "Texas Christian Uni\n"
         "Alabama Crimson Tid\n"
         "Baylor University\n"
         "Gonzaga Bulldogs\n"
         "Connecticut Huskies\n"
         "Kansas State Wildca\n"
         "Tennessee Volunteer\n"
         "Houston Cougars\n"
         "Miami (FL) Hurrican\n"
         "San Diego State Azt\n"
         "Indiana Hoosiers\n"
         "Duke Blue Devils\n"
         "Xavier Musketeers\n"
         "Arkansas Razorbacks\n"
         "Saint Louis Billike\n"
         "Missouri Tigers\n"
         "Kentucky Wildcats\n"
         "Purdue Boilermakers\n"
         "Illinois Fighting I\n"
         "Texas Longhorns\n"
         "Maryland Terrapins\n"
         "Iowa Hawkeyes\n"
         "Pittsburgh Panthers\n"
         "Memphis Tigers\n"
         "Southern California\n"
         "Virginia Cavaliers\n"
         "Wisconsin Badgers\n"
         "Nebraska Cornhusker\n";
}

// n is not tied to 64, so a caller can ask for too few or too many teams; 0 or less gives an empty
// string. eol may be empty but not null, since it is appended as a C string.
std::string numbered_team_lines(int n, const char* eol) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "Team" + std::to_string(i) + eol;
  return s;
}
