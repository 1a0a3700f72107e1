/*
 * Turns the current time into the local calendar day, using localtime_r because it fills the
 * caller's buffer instead of shared storage.
 */
#include "print/printed_date.h"

#include <ctime>

std::string printed_date() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char date[32];
  if (!localtime_r(&now, &local) || !std::strftime(date, sizeof date, "%Y-%m-%d", &local))
    return "";
  return date;
}
