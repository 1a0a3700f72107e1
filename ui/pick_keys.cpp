// Entering picks with the keyboard: Up and Down move the focus mark from game
// to game (the first round's games, then the second's, and so on), Left and
// Right choose the upper or the lower of the two teams playing, and typing
// the first letters of a team's name chooses it. A choice moves on to the
// next game, so a paper bracket is typed in from top to bottom.
#include <cctype>
#include <cstring>

#include "ui/my_window.h"

namespace {

constexpr int kFocusMargin = 2;
constexpr int kFocusWidth = 65;  // a line's length
constexpr int kNameAbove = 14;

// The round and slot of game number g (0 to 62, round by round).
void game_place(int g, int& round, int& slot) {
  round = 0;
  while (g >= games_in_round(round)) g -= games_in_round(round++);
  slot = g;
}

bool starts_with(const char* name, const std::string& prefix) {
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (!name[i]) return false;
    if (std::tolower(static_cast<unsigned char>(name[i])) !=
        std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  }
  return true;
}

}  // namespace

int TMyWindow::game_team(int game, int side) const {
  int r = 0, j = 0;
  game_place(game, r, j);
  return r == 0 ? 2 * j + side : team_picks[r - 1][2 * j + side];
}

void TMyWindow::choose_in_game(int side) {
  int r = 0, j = 0;
  game_place(key_game, r, j);
  // As a left click on the team's name in the round before.
  make_team_correction(r, 2 * j + side, 0);
  if (key_game < kGames - 1) ++key_game;
}

bool TMyWindow::KeyDown(TKey key, const char* text) {
  const bool first = key_game < 0;
  if (first) key_game = 0;
  switch (key) {
    case TKey::Up:
      typed_letters.clear();
      if (!first && key_game > 0) --key_game;
      break;
    case TKey::Down:
      typed_letters.clear();
      if (!first && key_game < kGames - 1) ++key_game;
      break;
    case TKey::Left:
    case TKey::Right: {
      typed_letters.clear();
      const int side = key == TKey::Left ? 0 : 1;
      if (game_team(key_game, side) >= 0) choose_in_game(side);
      break;
    }
    case TKey::Text: {
      if (!text || !text[0]) return false;
      typed_letters += text;
      const int upper = game_team(key_game, 0);
      const int lower = game_team(key_game, 1);
      const bool a = upper >= 0 && starts_with(team[upper], typed_letters);
      const bool b = lower >= 0 && starts_with(team[lower], typed_letters);
      if (a != b) {
        typed_letters.clear();
        choose_in_game(a ? 0 : 1);
      } else if (!a) {
        // Neither team: the letters start again with this one.
        typed_letters.clear();
      }
      break;
    }
  }
  Invalidate(true);
  return true;
}

void TMyWindow::paint_key_focus(TDC& dc) const {
  if (key_game < 0) return;
  int r = 0, j = 0;
  game_place(key_game, r, j);
  // Where the game's pick is drawn: its line, and the name above it.
  int x = 0;
  int y = 0;
  if (r == kRounds - 1) {
    x = xlineL[6];
    y = yline[6];
  } else {
    const int c = r + 1;
    const int n = 16 >> r;
    x = j < n ? xlineL[c] : xlineR[c];
    y = yline[c] + (j % n) * (26 << r);
  }
  const int left = x - kFocusMargin;
  const int right = x + kFocusWidth + kFocusMargin;
  const int top = y - kNameAbove - kFocusMargin;
  const int bottom = y + kFocusMargin;
  dc.MoveTo(left, top);
  dc.LineTo(right, top);
  dc.LineTo(right, bottom);
  dc.LineTo(left, bottom);
  dc.LineTo(left, top);
}
