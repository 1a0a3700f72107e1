/*
 * Reads the host part off a pending file's name and takes the dead id from a child that exits at
 * once.
 */
#include "support/stale_temps.h"

#include <sys/wait.h>
#include <unistd.h>

#include "sys/file_output.h"

TTempNameParts temp_name_parts(const std::string& dir) {
  TTempNameParts parts;
  {
    const TPendingPath probe(dir + "/probe.pdf");
    if (!probe.ok()) return parts;
    parts.host = probe.path().substr(probe.path().rfind('_') + 1);
  }
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  if (gone < 0) return {};
  // Until it is reaped, the child stays a zombie and its id still exists.
  waitpid(gone, nullptr, 0);
  parts.dead = std::to_string(gone);
  return parts;
}
