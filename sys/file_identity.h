// Which file a name stands for: its device and inode, which a rename keeps,
// and the search of a folder for the file of an identity.
#pragma once

#include <cstdint>
#include <string>

struct TFileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool known = false;  // false when the name named nothing that could be looked at

  friend bool operator==(const TFileIdentity&, const TFileIdentity&) = default;
};

// A version of the file a name stands for: its identity, size and times of
// change, which every write moves on.
struct TFileVersion {
  TFileIdentity id;
  std::int64_t size = 0;
  std::int64_t modified_ns = 0;
  std::int64_t changed_ns = 0;

  friend bool operator==(const TFileVersion&, const TFileVersion&) = default;
};

// The identity of the file name names (through links); not known when there
// is none.
TFileIdentity file_identity(const char* name);
// The version of the file name names (through links); its id not known when
// there is none.
TFileVersion file_version(const char* name);
// The name of the regular file matching pattern (a search pattern such as
// "./ENTRY???.QVR", as findfirst takes) that is the file of identity id; ""
// when none is. The name comes without the pattern's folder.
std::string find_file_by_identity(const char* pattern, const TFileIdentity& id);
