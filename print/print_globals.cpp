/*
 * Defines the job title, empty at first, and the page number, 0 at first.
 */
#include "print/print_globals.h"

char prt_name[20] = "";
std::int16_t current_print_page_no = 0;
