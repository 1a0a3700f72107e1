// Flags that tell painting whether a print job runs and what it prints.
#pragma once

#include <cstdint>

extern std::int16_t in_print_mode;       // 1 while any print job runs
extern std::int16_t print_results_flag;  // 1 while the standings are printed
