/*
 * Uses stat, which follows links, to tell files apart by device and inode, and finds a renamed
 * file again by comparing those for each match of a pattern.
 */
#include "sys/file_identity.h"

#include <sys/stat.h>

#include <cstring>

#include "sys/directory.h"

TFileIdentity file_identity(const char* name) {
  struct stat st;
  if (!name || stat(name, &st) != 0) return {};
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), true};
}

TFileVersion file_version(const char* name) {
  struct stat st;
  if (!name || stat(name, &st) != 0) return {};
  constexpr std::int64_t kNs = 1000000000;
  // Seconds and nanoseconds become one count: 2 s and 5 ns give 2000000005.
  return {{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino), true},
          static_cast<std::int64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * kNs + st.st_mtim.tv_nsec,
          static_cast<std::int64_t>(st.st_ctim.tv_sec) * kNs + st.st_ctim.tv_nsec};
}

std::string find_file_by_identity(const char* pattern, const TFileIdentity& id) {
  // Two unknown identities compare equal, so an unknown id would otherwise match a file that stat
  // fails on.
  if (!pattern || !id.known) return "";
  const char* sep = std::strrchr(pattern, '/');
  const std::string folder =
      sep ? std::string(pattern, static_cast<std::size_t>(sep - pattern + 1)) : "";
  ffblk blk;
  for (int done = findfirst(pattern, &blk, FA_ARCH); done == 0; done = findnext(&blk))
    if (file_identity((folder + blk.ff_name).c_str()) == id) return blk.ff_name;
  return "";
}
