#include "core/bracket_svg.h"

#include <cstdio>

#include "core/html_text.h"
#include "core/pick_marks.h"

namespace {

constexpr int kRowHeight = 15;     // a first-round line
constexpr int kColumnWidth = 150;  // room for 19 characters of an 11-pixel font
constexpr int kSeedWidth = 22;
constexpr int kTop = 30;  // the round headings above
constexpr int kColumns = kRounds + 1;
constexpr int kWidth = kSeedWidth + kColumns * kColumnWidth + 10;
constexpr int kHeight = kTop + kTeams * kRowHeight + 10;

constexpr const char* kHeadings[kColumns] = {"Round of 64",   "Round of 32", "Round of 16",
                                             "Quarterfinals", "Semifinals",  "Final",
                                             "Champion"};

// The y of line j of column c (c = 0: the teams; c = r + 1: round r's picks),
// halfway between the two lines that feed it.
double line_y(int c, int j) {
  const int span = 1 << c;  // first-round lines under one line of column c
  return kTop + kRowHeight * (span * j + span / 2.0) + kRowHeight / 2.0;
}

int column_x(int c) {
  return kSeedWidth + c * kColumnWidth;
}

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string team_text(const std::vector<std::string>& teams, int t) {
  return t >= 0 && t < static_cast<int>(teams.size()) ? teams[t] : std::string();
}

const char* mark_class(TPickMark mark) {
  switch (mark) {
    case TPickMark::Right:
      return kSvgRightClass;
    case TPickMark::Wrong:
      return kSvgWrongClass;
    case TPickMark::Lost:
      return kSvgLostClass;
    case TPickMark::None:
      break;
  }
  return nullptr;
}

// A name standing on its line, with its mark's class and a tip that says it.
void add_name(std::string& out, int c, int j, const std::string& name, TPickMark mark,
              const std::string& tip) {
  out +=
      "<text x=\"" + std::to_string(column_x(c) + 3) + "\" y=\"" + number(line_y(c, j) - 3) + "\"";
  if (const char* cls = mark_class(mark)) out += std::string(" class=\"") + cls + "\"";
  out += ">" + html_escape(name);
  if (!tip.empty()) out += "<title>" + html_escape(tip) + "</title>";
  out += "</text>\n";
}

}  // namespace

std::string bracket_svg(const std::vector<std::string>& teams, const int16 picks[][kSlots],
                        const int16 key[][kSlots]) {
  std::string out = "<svg class=\"bracket\" viewBox=\"0 0 " + std::to_string(kWidth) + " " +
                    std::to_string(kHeight) + "\" width=\"" + std::to_string(kWidth) +
                    "\" height=\"" + std::to_string(kHeight) +
                    "\" role=\"img\" aria-label=\"The bracket\">\n";
  for (int c = 0; c < kColumns; ++c)
    out += "<text class=\"heading\" x=\"" + std::to_string(column_x(c) + 3) + "\" y=\"" +
           std::to_string(kTop - 12) + "\">" + kHeadings[c] + "</text>\n";

  // Every line and every join, as one path.
  std::string path;
  for (int c = 0; c < kColumns; ++c) {
    const int lines = c == 0 ? kTeams : games_in_round(c - 1);
    for (int j = 0; j < lines; ++j) {
      path += "M" + std::to_string(column_x(c)) + " " + number(line_y(c, j)) + "h" +
              std::to_string(kColumnWidth);
      if (c > 0)  // the join from the two lines that feed this one
        path += "M" + std::to_string(column_x(c)) + " " + number(line_y(c - 1, 2 * j)) + "V" +
                number(line_y(c - 1, 2 * j + 1));
    }
  }
  out += "<path class=\"lines\" d=\"" + path + "\"/>\n";

  for (int t = 0; t < kTeams; ++t) {
    out += "<text class=\"seed\" x=\"" + std::to_string(kSeedWidth - 4) + "\" y=\"" +
           number(line_y(0, t) - 3) + "\">" + std::to_string(team_seed(t)) + "</text>\n";
    add_name(out, 0, t, team_text(teams, t), TPickMark::None, "");
  }
  for (int r = 0; r < kRounds; ++r) {
    for (int j = 0; j < games_in_round(r); ++j) {
      const int pick = picks[r][j];
      if (pick < 0 || pick >= kTeams) continue;
      const TPickMark mark = pick_mark(key, r, j, pick);
      std::string tip;
      if (mark == TPickMark::Right) tip = "right";
      if (mark == TPickMark::Wrong) tip = "wrong: " + team_text(teams, key[r][j]) + " won";
      if (mark == TPickMark::Lost) tip = "lost: already out";
      add_name(out, r + 1, j, team_text(teams, pick), mark, tip);
    }
  }
  return out + "</svg>";
}
