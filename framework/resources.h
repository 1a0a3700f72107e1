// Compiled-in resources of the program: menus found by name. The program
// hands its table over at start-up; the backend builds its menus from it.
#pragma once

struct TMenuItemResource {
  const char* text;  // '&' marks the mnemonic
  int id;            // command id sent to the client window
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
