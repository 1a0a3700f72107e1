// Windows of the framework: the base client window with its response table,
// message boxes, repaint requests and the close query.
#pragma once

#include <string>
#include <vector>

#include "framework/dc.h"
#include "framework/geometry.h"

// Keys a window may take: the arrows, and text typed (letters and such).
enum class TKey { Up, Down, Left, Right, Text };

// The items of a submenu built when it opens ('&' marks a mnemonic, "&&" is
// an ampersand), and the text shown greyed when there are none.
struct TDynamicMenu {
  std::vector<std::string> items;
  std::string empty;
};

// What a response table routes.
enum class TEventKind { Command, LButtonDown, RButtonDown };

// What the frame's title tells of the document a window shows: its name
// (empty: nothing open) and whether it has unsaved edits.
struct TDocumentTitle {
  std::string name;
  bool modified = false;
  bool operator==(const TDocumentTitle&) const = default;
};

class TWindow {
 public:
  explicit TWindow(TWindow* parent = nullptr, const char* title = nullptr);
  virtual ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  // A modal message box owned by this window; returns the button pressed.
  int MessageBox(const char* text, const char* caption, unsigned type);
  // The same about one file, named by subject.
  int MessageBox(const char* text, const char* caption, unsigned type, const char* subject);
  // A note that only confirms success, shown without stopping the user where
  // the desktop has a status bar. False when the backend has no such place
  // (the caller then shows it as a message box).
  bool ShowNote(const char* text, const char* caption);
  // Repaint request: the whole client area is invalidated and, with erase,
  // its background erased; Paint runs later.
  void Invalidate(bool erase = true);

  // Close query: true when the window may close.
  virtual bool CanClose() { return true; }
  // The document shown, for the frame's title; asked after every repaint
  // request.
  virtual TDocumentTitle DocumentTitle() const { return {}; }
  // Whether the checkable menu command id is checked now.
  virtual bool IsCommandChecked(int /*id*/) const { return false; }
  // Whether the menu command id can be chosen now; asked after every repaint
  // request.
  virtual bool IsCommandEnabled(int /*id*/) const { return true; }
  // The submenu of command id as it stands now, asked each time it opens.
  virtual TDynamicMenu DynamicMenu(int /*id*/) const { return {}; }
  // Item index of the submenu of command id was chosen.
  virtual void DynamicMenuChoice(int /*id*/, int /*index*/) {}
  virtual void Paint(TDC& dc, bool erase, TRect& rect);
  // Paints the client area on screen. The base paints as Paint does; a
  // window whose Paint also serves printing draws its screen form here.
  virtual void PaintScreen(TDC& dc, TRect& rect) { Paint(dc, true, rect); }
  // The logical field the window draws in, which the screen scales to fill
  // the client area, keeping its proportions, and centres; clicks come back
  // in its units. An empty size: one unit is one pixel, from the top left.
  virtual TSize LogicalSize() const { return TSize(); }

  // A key pressed while the window has the focus; text is what it types
  // (for TKey::Text). True when the window took it.
  virtual bool KeyDown(TKey /*key*/, const char* /*text*/) { return false; }
  // The tip to show while the mouse rests at point (logical units); "" for
  // none.
  virtual std::string ToolTipAt(const TPoint& /*point*/) { return {}; }

  // Response table lookup: handles the event and returns true when the window
  // has an entry for it. The base window has none.
  virtual bool Find(TEventKind kind, int id, unsigned modKeys, TPoint& point);

  // Entry points the backend calls for events; they go through Find.
  bool HandleCommand(int id);
  bool HandleLButtonDown(unsigned modKeys, TPoint point);
  bool HandleRButtonDown(unsigned modKeys, TPoint point);

  TWindow* Parent() const { return parent_; }

 private:
  TWindow* parent_;
};

// One entry of a window class's response table.
template <class T>
struct TResponseTableEntry {
  TEventKind kind;
  int id;  // command id; unused for mouse events
  void (T::*command)();
  void (T::*mouse)(unsigned modKeys, TPoint& point);
};

// Looks the event up in table (ended by an entry whose command and mouse are
// both null) and calls the member it names.
template <class T, int N>
bool DispatchFromTable(T& window, const TResponseTableEntry<T> (&table)[N], TEventKind kind, int id,
                       unsigned modKeys, TPoint& point) {
  for (const auto& entry : table) {
    if (!entry.command && !entry.mouse) break;
    if (entry.kind != kind) continue;
    if (kind == TEventKind::Command) {
      if (entry.id == id && entry.command) {
        (window.*entry.command)();
        return true;
      }
    } else if (entry.mouse) {
      (window.*entry.mouse)(modKeys, point);
      return true;
    }
  }
  return false;
}
