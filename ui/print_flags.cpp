/*
 * Defines the two print flags, both 0 until a print job starts.
 */
#include "ui/print_flags.h"

std::int16_t in_print_mode = 0;
std::int16_t print_results_flag = 0;
