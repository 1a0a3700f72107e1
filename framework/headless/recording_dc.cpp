/*
 * Appends drawing calls to ops in the order they come, so that they can be looked up afterwards.
 * MoveTo and SetTextStyle add no entry; their state goes into the lines and texts that follow. The
 * map mode and extents are both recorded and kept, because DPtoLP converts with their latest
 * values.
 */
#include "framework/headless/recording_dc.h"

#include <algorithm>
#include <utility>

#include "framework/view_mapping.h"

void TRecordingDC::SelectObject(const TPen& pen) {
  // The pen's width goes into x and its style into y.
  ops.push_back({TDrawOp::SelectPen, pen.Width(), pen.Style(), 0, 0, {}, 0, {}});
}

bool TRecordingDC::TextOut(int x, int y, const char* text, int len) {
  return TextOutFitted(x, y, text, len, 0);
}

bool TRecordingDC::TextOutFitted(int x, int y, const char* text, int len, int maxWidth) {
  TDrawOp op{TDrawOp::Text, x, y, 0, 0, {}, maxWidth, style_};
  // A null or empty text is still recorded, with an empty string.
  if (text && len > 0) op.text.assign(text, static_cast<std::size_t>(len));
  ops.push_back(std::move(op));
  return true;
}

bool TRecordingDC::MoveTo(int x, int y) {
  pos_ = TPoint(x, y);
  return true;
}

bool TRecordingDC::LineTo(int x, int y) {
  ops.push_back({TDrawOp::Line, pos_.x, pos_.y, x, y, {}, 0, {}});
  // The end becomes the next start: MoveTo(0, 0), LineTo(5, 0), LineTo(5, 5) records one line from
  // (0, 0) to (5, 0) and one from there to (5, 5).
  pos_ = TPoint(x, y);
  return true;
}

void TRecordingDC::SelectFixedPitchFont(int cellWidth, int cellHeight) {
  ops.push_back({TDrawOp::FixedFont, cellWidth, cellHeight, 0, 0, {}, 0, {}});
}

int TRecordingDC::SetMapMode(int mode) {
  ops.push_back({TDrawOp::MapMode, mode, 0, 0, 0, {}, 0, {}});
  return std::exchange(mapMode, mode);
}

bool TRecordingDC::SetViewportExt(const TSize& extent, TSize* oldExtent) {
  ops.push_back({TDrawOp::ViewportExt, extent.cx, extent.cy, 0, 0, {}, 0, {}});
  // The old extent must be handed out before the member is overwritten.
  if (oldExtent) *oldExtent = viewportExt;
  viewportExt = extent;
  return true;
}

bool TRecordingDC::SetWindowExt(const TSize& extent, TSize* oldExtent) {
  ops.push_back({TDrawOp::WindowExt, extent.cx, extent.cy, 0, 0, {}, 0, {}});
  if (oldExtent) *oldExtent = windowExt;
  windowExt = extent;
  return true;
}

int TRecordingDC::IntersectClipRect(const TRect& rect) {
  ops.push_back({TDrawOp::Clip, rect.left, rect.top, rect.right, rect.bottom, {}, 0, {}});
  return 1;
}

bool TRecordingDC::DPtoLP(TPoint* points, int count) const {
  return device_to_logical(mapMode, viewportExt, windowExt, points, count);
}

std::vector<TDrawOp> TRecordingDC::Texts() const {
  std::vector<TDrawOp> out;
  for (const auto& op : ops)
    if (op.kind == TDrawOp::Text) out.push_back(op);
  return out;
}

std::vector<TDrawOp> TRecordingDC::Lines() const {
  std::vector<TDrawOp> out;
  for (const auto& op : ops)
    if (op.kind == TDrawOp::Line) out.push_back(op);
  return out;
}

const TDrawOp* TRecordingDC::FindText(const std::string& text) const {
  // The pointer leads into ops itself, so a later recorded call may leave it dangling; Texts and
  // Lines return copies instead.
  for (const auto& op : ops)
    if (op.kind == TDrawOp::Text && op.text == text) return &op;
  return nullptr;
}
