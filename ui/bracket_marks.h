// Marking an entry's decided picks against the result key: right ones in
// dark green, wrong ones struck through in red, and picks of games still to
// be played whose team has already lost struck through in grey and slanted,
// so that on a black-and-white page they still differ from the wrong ones.
#pragma once

#include "core/pick_marks.h"
#include "framework/dc.h"

// How a pick with that mark is drawn.
TTextStyle pick_mark_style(TPickMark mark);
