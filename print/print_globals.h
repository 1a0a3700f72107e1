// State of the current print job.
#pragma once

#include <cstdint>

extern char prt_name[20];                   // job title
extern std::int16_t current_print_page_no;  // page being painted, from 1
