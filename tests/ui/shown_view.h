// Stands in for the desktop's dock in the panel tests: the panel is on
// screen, and the rows it was given are counted.
#pragma once

#include "framework/list_panel.h"

class TShownView : public TListPanelView {
 public:
  void RowsChanged() override { ++changes; }
  void ShownChanged() override {}
  int changes = 0;
};
