// The pick rules: every pick names a team that can reach its game, and every
// pick after the first round names a team advanced into that game.
#pragma once

#include "core/bracket.h"

// Clears every pick that breaks a rule, and with it the later picks that
// rested on it. Only the used slots of each round are looked at.
void check_picks(int16 picks[][kSlots]);
