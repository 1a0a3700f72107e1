#include "framework/qt/qt_column_fit.h"

#include <algorithm>
#include <numeric>

std::vector<int> fit_columns(const std::vector<TColumnNeed>& needs, int room) {
  const int n = static_cast<int>(needs.size());
  std::vector<int> w(needs.size());
  for (int c = 0; c < n; ++c)
    w[c] = needs[c].hidden ? 0 : std::max(needs[c].natural, needs[c].least);
  auto over = [&] { return std::accumulate(w.begin(), w.end(), 0) - room; };
  int stretch = -1;
  for (int c = 0; c < n; ++c)
    if (needs[c].stretch && !needs[c].hidden) stretch = c;

  if (over() <= 0) {
    if (stretch >= 0) w[stretch] -= over();
    return w;
  }
  // The columns that give way, in the order they do: the higher giveWay
  // first, then the last first.
  std::vector<int> yielding;
  for (int c = n - 1; c >= 0; --c)
    if (needs[c].yields && !needs[c].hidden) yielding.push_back(c);
  std::stable_sort(yielding.begin(), yielding.end(),
                   [&](int a, int b) { return needs[a].giveWay > needs[b].giveWay; });
  // They narrow to their titles.
  for (int c : yielding) {
    if (over() <= 0) break;
    w[c] -= std::min(over(), w[c] - std::min(needs[c].least, w[c]));
  }
  // Then they hide; what a hidden one leaves goes back to those still shown,
  // then to the stretching column.
  for (int c : yielding) {
    if (over() <= 0) break;
    w[c] = 0;
    for (int d = 0; d < n && over() < 0; ++d)
      if (needs[d].yields && w[d] > 0) w[d] += std::min(-over(), needs[d].natural - w[d]);
    if (over() < 0 && stretch >= 0) w[stretch] -= over();
  }
  // Last of all the stretching column narrows, to its title at the least.
  if (over() > 0 && stretch >= 0)
    w[stretch] -= std::min(over(), w[stretch] - std::min(needs[stretch].least, w[stretch]));
  return w;
}
