#include "core/setup_file.h"

#include <cstdio>

#include "sys/file_input.h"
#include "sys/text_lines.h"

int read_setup_file(const char* name, char team[][kTeamNameSize]) {
  std::FILE* fh = open_input(name);
  if (!fh) return -1;
  TTextReader reader(fh);
  int i = 0;
  while (i < kTeams && reader.read_whole_line(team[i], kTeamNameSize)) ++i;
  std::fclose(fh);
  return i;
}
