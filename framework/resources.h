// Compiled-in resources of the program: menus found by name. The program
// hands its table over at start-up; the backend builds its menus from it.
#pragma once

// The desktop's standard key of a command, shown in its menu.
enum class TMenuKey { None, New, Open, Save, Print, Quit, F5, Undo, Redo, WhatIf };

// An item of a pop-up menu; an item without text is a separator.
struct TMenuItemResource {
  const char* text;  // '&' marks the mnemonic
  int id;            // command id sent to the client window
  TMenuKey key = TMenuKey::None;
  bool checkable = false;  // carries a check mark, as the client window answers
  // Opens a submenu whose items the client window gives each time it opens
  // (TWindow::DynamicMenu); choosing one calls TWindow::DynamicMenuChoice.
  bool submenu = false;
};

struct TMenuPopupResource {
  const char* text;
  const TMenuItemResource* items;
  int count;
};

struct TMenuResource {
  const char* name;
  const TMenuPopupResource* popups;
  int count;
};

// Makes menus (count of them, which outlive the program's use of them) the
// program's menu resources.
void SetMenuResources(const TMenuResource* menus, int count);
// The menu resource of that name, or nullptr when the program has none.
const TMenuResource* FindMenuResource(const char* name);
