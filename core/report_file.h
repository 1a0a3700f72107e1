// Writing a report (a CSV file, a printout as text) that the user named: never
// over one of the pool's own files, whole or not at all, and a message that
// says what failed.
#pragma once

#include <string>

#include "core/message.h"

enum class TReportWrite { Ok, PoolFile, Failed };

// Writes content into path in place of what it held, unless path names one
// of the pool's files (PoolFile, nothing written). Failed leaves the file as
// it was.
TReportWrite write_report_file(const std::string& path, const std::string& content);
// The message for a report that was not written: its name refused, or the
// file not written whole.
TMessage report_write_message(TReportWrite result, const std::string& path);
