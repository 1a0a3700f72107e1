// Painting a page of the ranked standings: the header line and up to 50
// contestant lines.
#pragma once

#include "framework/dc.h"
#include "scoring/standings_page.h"
#include "scoring/standings_ranking.h"

// Paints page page_no (from 1) of ranking onto dc. The contestants before the
// page are ranked but not drawn; the first position is looked at even when the
// page number is below 1.
void paint_standings_page(TDC& dc, const TStandingsRanking& ranking, int page_no,
                          const TStandingsMarks& marks);
