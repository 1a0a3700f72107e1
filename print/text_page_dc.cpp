/*
 * Records text output in memory and hands it back as plain text. TextOut gathers items,
 * IntersectClipRect narrows which of them are kept, and PageText sorts and joins them. Map mode
 * and extents are stored only for DPtoLP to convert with; text positions stay as given.
 */
#include "print/text_page_dc.h"

#include <algorithm>
#include <utility>

#include "framework/view_mapping.h"

bool TTextPageDC::TextOut(int x, int y, const char* text, int len) {
  // The right and bottom edges are exclusive: under a clip 840 high, text at y = 839 is kept and
  // at y = 840 dropped, still reporting success.
  if (clipped_ && (x < clip_.left || x >= clip_.right || y < clip_.top || y >= clip_.bottom))
    return true;
  TTextItem item{x, y, items_.size(), {}};
  // Null or empty text still becomes an item, so it yields a blank line in PageText.
  if (text && len > 0) item.text.assign(text, static_cast<std::size_t>(len));
  items_.push_back(std::move(item));
  return true;
}

int TTextPageDC::SetMapMode(int mode) {
  return std::exchange(mapMode_, mode);
}

bool TTextPageDC::SetViewportExt(const TSize& extent, TSize* oldExtent) {
  if (oldExtent) *oldExtent = viewportExt_;
  viewportExt_ = extent;
  return true;
}

bool TTextPageDC::SetWindowExt(const TSize& extent, TSize* oldExtent) {
  if (oldExtent) *oldExtent = windowExt_;
  windowExt_ = extent;
  return true;
}

int TTextPageDC::IntersectClipRect(const TRect& rect) {
  if (!clipped_) {
    clip_ = rect;
    clipped_ = true;
  } else {
    // The clip can only shrink. Disjoint rectangles leave left >= right or top >= bottom, and
    // TextOut then drops everything.
    clip_ = TRect(std::max(clip_.left, rect.left), std::max(clip_.top, rect.top),
                  std::min(clip_.right, rect.right), std::min(clip_.bottom, rect.bottom));
  }
  return 1;
}

bool TTextPageDC::DPtoLP(TPoint* points, int count) const {
  return device_to_logical(mapMode_, viewportExt_, windowExt_, points, count);
}

std::string TTextPageDC::PageText() const {
  std::vector<const TTextItem*> order;
  order.reserve(items_.size());
  for (const auto& item : items_) order.push_back(&item);
  std::stable_sort(order.begin(), order.end(), [](const TTextItem* a, const TTextItem* b) {
    if (a->y != b->y) return a->y < b->y;
    return a->x < b->x;
  });
  std::string out;
  for (const TTextItem* item : order) {
    out += item->text;
    out += '\n';
  }
  return out;
}

std::string join_text_pages(const std::vector<std::string>& pages) {
  std::string out;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) out += '\f';
    out += pages[i];
  }
  return out;
}
