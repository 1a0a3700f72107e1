// Playing out the open games of the last three rounds: when to do it, and the
// order in which the cases come.
#pragma once

#include "core/bracket.h"

// 1 when every game of rounds 1 to 3 is decided and a later game is open.
int perm_outcomes_ready(const int16 result_key[][kSlots]);

// The first case of the open games of result_key: test_key is the key with
// every open game of round indexes 1 to 5 won by the winner of its even
// feeder, and mask holds 0 for those games and -1 for the decided ones.
void first_test_key(const int16 result_key[][kSlots], int16 test_key[][kSlots],
                    int16 mask[][kSlots]);

// Advances test_key and mask (-1 decided, 0 even feeder wins, 1 odd feeder
// wins) to the next case: a binary counter over the open games of round
// indexes 1 to 5, the first open game the lowest digit. 1 when there was a
// next case, 0 when every case has been produced.
int get_next_test_key(int16 test_key[][kSlots], int16 mask[][kSlots]);
