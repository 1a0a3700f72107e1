// quorvane-batch publish DIR: the standings as web pages written into DIR.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/batch_commands.h"
#include "scoring/standings_publish.h"

namespace {

// Parses a folder and an optional thread count, publishes the standings there and maps the result
// to an exit status. Arguments may come in either order; the first bad one ends the loop, and
// nothing is published unless a folder was given.
int run_publish(TBatchSession&, const std::vector<std::string>& args) {
  std::string dir;
  TSiteOptions options;
  bool good = true;
  for (std::size_t i = 0; i < args.size() && good; ++i) {
    // A --threads without a value falls through to the last branch, since the folder branch takes
    // no name starting with two dashes.
    if (args[i] == "--threads" && i + 1 < args.size()) {
      const std::string& v = args[++i];
      // strtol sets errno on overflow but never clears it, so an older error would otherwise spoil
      // a good number.
      errno = 0;
      char* end = nullptr;
      const long n = std::strtol(v.c_str(), &end, 10);
      // The whole text must be a number from 1 to 1024: "8x" stops at the x and is refused, as are
      // "0" and "1025".
      good = !v.empty() && *end == '\0' && errno == 0 && n >= 1 && n <= 1024;
      options.chances.threads = static_cast<int>(n);
    } else if (dir.empty() && !args[i].empty() && args[i].rfind("--", 0) != 0) {
      dir = args[i];
    } else {
      good = false;
    }
  }
  if (!good || dir.empty()) {
    std::fputs("quorvane-batch: publish takes DIR [--threads N]\n", stderr);
    return kBatchUsage;
  }
  options.date = publish_date_now();
  const TPublishResult result = publish_standings("", dir, options);
  const TMessage m = publish_message(result, dir);
  if (result.status == TPublishStatus::Ok) {
    std::printf("%s\n", m.text.c_str());
    return kBatchOk;
  }
  std::fprintf(stderr, "%s: %s\n", m.caption, m.text.c_str());
  // Results that come from the chosen folder or the settings count as wrong usage; other failures
  // as a failed run.
  switch (result.status) {
    case TPublishStatus::PoolFolder:
    case TPublishStatus::NotAFolder:
    case TPublishStatus::Settings:
      return kBatchUsage;
    default:
      return kBatchFailed;
  }
}

const TBatchCommandRegistration kPublish{
    "publish",
    "publish DIR [--threads N]\n"
    "                         the standings as web pages in the folder DIR (made when missing, "
    "never the pool folder): index.html, a page for each entry, pick popularity and the "
    "rooting guide",
    &run_publish};

}  // namespace
