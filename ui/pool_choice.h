// Which pool the program works in: the pools it remembers between runs
// (ui/pool_commands.cpp), a new pool, and the pool it starts in
// (ui/pool_start.cpp).
#pragma once

#include <string>

class TWindow;

void remember_pool(const std::string& dir);
std::string last_pool();
// Chooses a folder and makes a new pool there through the teams dialog;
// true with dir the new pool's folder.
bool make_new_pool(TWindow* parent, std::string& dir);
// Where the program starts: unless a pool was named, a folder without a pool
// gives way to the pool used last, else to the user's choice of a new pool,
// another pool or a copy of the demo pool.
void choose_start_pool(bool pool_named);
