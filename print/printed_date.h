// The date a printout shows, the local day: "2027-03-21" (empty when the
// clock cannot be read).
#pragma once

#include <string>

std::string printed_date();
