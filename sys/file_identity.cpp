#include "sys/file_identity.h"

#include <sys/stat.h>

#include <cstring>

#include "sys/directory.h"

TFileIdentity file_identity(const char* name) {
  struct stat st;
  if (!name || stat(name, &st) != 0) return {};
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), true};
}

std::string find_file_by_identity(const char* pattern, const TFileIdentity& id) {
  if (!pattern || !id.known) return "";
  const char* sep = std::strrchr(pattern, '/');
  const std::string folder =
      sep ? std::string(pattern, static_cast<std::size_t>(sep - pattern + 1)) : "";
  ffblk blk;
  for (int done = findfirst(pattern, &blk, FA_ARCH); done == 0; done = findnext(&blk))
    if (file_identity((folder + blk.ff_name).c_str()) == id) return blk.ff_name;
  return "";
}
