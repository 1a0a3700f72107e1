#include "sys/directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

namespace {

char upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool only_question_marks(const char* p) {
  for (; *p; ++p)
    if (*p != '?') return false;
  return true;
}

// Matches one part (name or extension) of a file name.
bool match_part(const char* p, const char* s) {
  if (*p == '\0') return *s == '\0';
  if (*p == '*') return true;
  if (*p == '?') {
    if (*s != '\0' && *s != '.' && match_part(p + 1, s + 1)) return true;
    return only_question_marks(p + 1) && *s == '\0';
  }
  return *s != '\0' && upper(*p) == upper(*s) && match_part(p + 1, s + 1);
}

void split_at_last_dot(const char* full, std::string& base, std::string& ext) {
  const char* dot = std::strrchr(full, '.');
  if (dot) {
    base.assign(full, static_cast<std::size_t>(dot - full));
    ext.assign(dot + 1);
  } else {
    base.assign(full);
    ext.clear();
  }
}

using TFileId = std::pair<dev_t, ino_t>;

// Adds the links of a search that lead to a regular file not found already;
// the others are left out. A regular file of the folder comes before a link to
// it, and an earlier link before a later one.
void add_links(const std::string& dir, std::vector<std::string>& links, ffblk& block) {
  std::map<TFileId, std::string> seen;
  for (const std::string& name : block.found) {
    struct stat st;
    if (stat((dir + "/" + name).c_str(), &st) == 0)
      seen.emplace(TFileId{st.st_dev, st.st_ino}, name);
  }
  std::sort(links.begin(), links.end());
  for (const std::string& name : links) {
    struct stat st;
    if (stat((dir + "/" + name).c_str(), &st) != 0) {
      block.left_out.push_back({name, TLeftOutKind::DanglingLink, {}});
    } else if (!S_ISREG(st.st_mode)) {
      block.left_out.push_back({name, TLeftOutKind::LinkToNoFile, {}});
    } else if (const auto [it, added] = seen.emplace(TFileId{st.st_dev, st.st_ino}, name); !added) {
      block.left_out.push_back({name, TLeftOutKind::SameFile, it->second});
    } else {
      block.found.push_back(name);
    }
  }
  std::sort(block.found.begin(), block.found.end());
}

// The reservation of newName for a rename on a file system that cannot rename
// without replacing and has no hard links: an empty file made only if nothing
// has the name, which only its maker renames over.
int rename_over_reservation(const char* oldName, const char* newName) {
  struct stat src;
  if (lstat(oldName, &src) != 0) return 0;
  const int fd = open(newName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return 0;
  // Still the file just made: nothing else puts a file over a taken name.
  // Looked at while it is open: a FUSE file system may give a file a new
  // inode number once no one holds it open, which would look like another
  // file and leave the reservation behind.
  struct stat made, now;
  const bool same = fstat(fd, &made) == 0 && lstat(newName, &now) == 0 &&
                    now.st_dev == made.st_dev && now.st_ino == made.st_ino;
  ::close(fd);
  if (!same) {
    errno = EEXIST;
    return 0;
  }
  if (rename(oldName, newName) == 0) return 1;
  const int err = errno;
  unlink(newName);
  errno = err;
  return 0;
}

std::function<void(int)>& end_handler() {
  static std::function<void(int)> handler;
  return handler;
}

}  // namespace

bool wildcard_match(const char* pattern, const char* name) {
  if (!pattern || !name) return false;
  std::string pBase, pExt, nBase, nExt;
  split_at_last_dot(pattern, pBase, pExt);
  split_at_last_dot(name, nBase, nExt);
  return match_part(pBase.c_str(), nBase.c_str()) && match_part(pExt.c_str(), nExt.c_str());
}

int findfirst(const char* pattern, ffblk* block, int /*attrib*/) {
  if (!pattern || !block) return -1;
  block->found.clear();
  block->left_out.clear();
  block->next = 0;
  block->ff_name[0] = '\0';

  std::string dir = ".";
  std::string filePattern = pattern;
  const std::size_t sep = filePattern.find_last_of("/\\");
  if (sep != std::string::npos) {
    dir = filePattern.substr(0, sep);
    std::replace(dir.begin(), dir.end(), '\\', '/');
    if (dir.empty()) dir = "/";
    filePattern = filePattern.substr(sep + 1);
  }

  DIR* d = opendir(dir.c_str());
  if (!d) return -1;
  std::vector<std::string> links;
  while (const dirent* e = readdir(d)) {
    if (e->d_name[0] == '.') continue;  // hidden, and the . and .. entries
    if (!wildcard_match(filePattern.c_str(), e->d_name)) continue;
    // The directory entry tells the type of most files (of the entry itself,
    // as lstat does); only where it does not is the file looked at.
    unsigned char type = e->d_type;
    if (type == DT_UNKNOWN) {
      struct stat st;
      if (lstat((dir + "/" + e->d_name).c_str(), &st) != 0) continue;  // gone meanwhile
      type = S_ISREG(st.st_mode) ? DT_REG : S_ISLNK(st.st_mode) ? DT_LNK : DT_DIR;
    }
    if (type == DT_REG) block->found.emplace_back(e->d_name);
    if (type == DT_LNK) links.emplace_back(e->d_name);
  }
  closedir(d);
  std::sort(block->found.begin(), block->found.end());
  if (!links.empty()) add_links(dir, links, *block);
  return findnext(block);
}

int findnext(ffblk* block) {
  if (!block || block->next >= block->found.size()) return -1;
  const std::string& name = block->found[block->next++];
  std::snprintf(block->ff_name, sizeof block->ff_name, "%s", name.c_str());
  return 0;
}

int get_current_dir(char* buffer, std::size_t size) {
  if (!buffer || size == 0) return 0;
  buffer[0] = '\0';
  std::vector<char> tmp(4096);
  while (getcwd(tmp.data(), tmp.size()) == nullptr) {
    if (errno != ERANGE || tmp.size() > (1u << 20)) return 0;
    tmp.resize(tmp.size() * 2);
  }
  const std::size_t len = std::strlen(tmp.data());
  if (len + 1 > size) return 0;
  std::memcpy(buffer, tmp.data(), len + 1);
  return 1;
}

int change_dir(const char* path) {
  return path && chdir(path) == 0 ? 1 : 0;
}

int rename_file(const char* oldName, const char* newName) {
  if (!oldName || !newName) return 0;
  if (renameat2(AT_FDCWD, oldName, AT_FDCWD, newName, RENAME_NOREPLACE) == 0) return 1;
  if (errno != EINVAL && errno != ENOSYS) return 0;
  // The file system cannot rename without replacing: link, then unlink.
  if (link(oldName, newName) == 0) {
    if (unlink(oldName) == 0) return 1;
    const int err = errno;
    unlink(newName);
    errno = err;
    return 0;
  }
  if (errno == EEXIST || errno == ENOENT) return 0;
  // Nor has it hard links.
  return rename_over_reservation(oldName, newName);
}

bool name_exists(const char* name) {
  struct stat st;
  return name && lstat(name, &st) == 0;
}

bool same_directory(const char* a, const char* b) {
  struct stat sa, sb;
  if (!a || !b || stat(a, &sa) != 0 || stat(b, &sb) != 0) return false;
  return S_ISDIR(sa.st_mode) && S_ISDIR(sb.st_mode) && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

void set_end_program_handler(std::function<void(int)> handler) {
  end_handler() = std::move(handler);
}

void end_program(int status) {
  if (end_handler()) end_handler()(status);
  std::fflush(nullptr);
  std::_Exit(status);
}
