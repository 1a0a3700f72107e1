/*
 * Keeps a borrowed pointer to the program's menu table and searches it in order by exact name;
 * until a table is set, each lookup gives nullptr.
 */
#include "framework/resources.h"

#include <cstring>

namespace {
const TMenuResource* g_menus = nullptr;
int g_count = 0;
}  // namespace

void SetMenuResources(const TMenuResource* menus, int count) {
  g_menus = menus;
  g_count = menus ? count : 0;
}

const TMenuResource* FindMenuResource(const char* name) {
  if (!name) return nullptr;
  for (int i = 0; i < g_count; ++i)
    if (std::strcmp(g_menus[i].name, name) == 0) return &g_menus[i];
  return nullptr;
}
