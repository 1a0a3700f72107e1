// The pick rules: every pick names a team that can reach its game, and every
// pick after the first round names a team advanced into that game.
#pragma once

#include "core/bracket.h"

// Clears every pick that breaks a rule, and with it the later picks that
// rested on it. Only the used slots of each round are looked at.
// The feeder pass runs before the range pass, once, so a pick can be left
// resting on a feeding pick that the range pass cleared: such a key scores
// that game as decided.
void check_picks(int16 picks[][kSlots]);

// The range pass alone: clears every pick that names a team outside the
// range of its slot. It changes nothing on picks that check_picks has read.
void clear_out_of_range_picks(int16 picks[][kSlots]);
