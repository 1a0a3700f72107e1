/*
 * Refuses a path that names a pool file before replace_file can run, and words the message for a
 * write that did not succeed.
 */
#include "core/report_file.h"

#include "core/file_names.h"
#include "core/messages.h"
#include "sys/file_output.h"

TReportWrite write_report_file(const std::string& path, const std::string& content) {
  if (is_pool_file_name(path.c_str())) return TReportWrite::PoolFile;
  return replace_file(path.c_str(), [&](TOutputFile& out) { return out.write(content); }) ==
                 TReplaceResult::Ok
             ? TReportWrite::Ok
             : TReportWrite::Failed;
}

TMessage report_write_message(TReportWrite result, const std::string& path) {
  // Call this for PoolFile or Failed only: Ok would get the kMsgOutputWrite text too.
  return make_message(kCaptionFileError, TMessageIcon::Exclamation,
                      result == TReportWrite::PoolFile ? kMsgPoolFileOutput : kMsgOutputWrite,
                      path.c_str());
}
