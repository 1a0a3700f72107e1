// Publishing the standings: the pages of a pool folder made and written into
// a folder of their own, each page whole, never into the pool folder.
#pragma once

#include <string>

#include "core/message.h"
#include "scoring/standings_site.h"

enum class TPublishStatus {
  Ok,
  PoolFolder,   // the folder named is the pool folder: nothing written
  NotAFolder,   // it names something that is not a folder
  CannotMake,   // it does not exist and could not be made
  WriteFailed,  // a page could not be written whole (detail: which)
  Settings,     // the pool's settings file has a bad line (detail: the message)
  Cancelled,
};

struct TPublishResult {
  TPublishStatus status = TPublishStatus::Ok;
  std::string detail;
  int pages = 0;  // written
};

// Reads the pool in folder ("" for the current directory), makes its pages
// (options.pool_name taken from its POOL.QVS when empty) and writes them into
// dir, made (with its parents) when missing. The entry pages go first and
// index.html last, so that an index is there only once every page it links
// to is; a page that cannot be written leaves the file of its name as it
// was.
TPublishResult publish_standings(const std::string& folder, const std::string& dir,
                                 TSiteOptions options);

// The local date and time now, as the pages show it: "2027-03-21 07:45".
std::string publish_date_now();

// The message for a result that is not Ok or Cancelled, or the note of one
// that is Ok.
TMessage publish_message(const TPublishResult& result, const std::string& dir);
