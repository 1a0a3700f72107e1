#include "reliability/mounted_image.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

// Runs a shell command quietly; true when it succeeded.
bool run_quietly(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

bool have_program(const char* name) {
  return run_quietly(std::string("command -v ") + name);
}

// The output of a command, its last line feed cut.
std::string output_of(const std::string& command) {
  std::string out;
  if (std::FILE* p = popen((command + " 2>/dev/null").c_str(), "r")) {
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

}  // namespace

const char* image_kind_name(TImageKind kind) {
  switch (kind) {
    case TImageKind::ExFat:
      return "exFAT";
    case TImageKind::Fat:
      return "FAT";
    case TImageKind::Tmpfs:
      return "tmpfs";
  }
  return "?";
}

TMountedImage::TMountedImage(TImageKind kind) {
  char tmpl[] = "/tmp/qvimage-XXXXXX";
  if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
  base_ = tmpl;
  chmod(base_.c_str(), 0755);  // for a test's child that has given up root
  mount_ = base_ + "/mnt";
  std::filesystem::create_directory(mount_);
  why_not_ = "not mounted";
  if (geteuid() != 0) {
    why_not_ = "mounting a file system needs root";
    return;
  }
  const std::string image = base_ + "/image";
  if (kind == TImageKind::Tmpfs) {
    if (mount("tmpfs", mount_.c_str(), "tmpfs", 0, "size=1m") == 0) {
      driver_ = "tmpfs";
      why_not_.clear();
    } else {
      why_not_ = "cannot mount a tmpfs here";
    }
    return;
  }
  const char* mkfs = kind == TImageKind::ExFat ? "mkfs.exfat" : "mkfs.vfat";
  if (!have_program(mkfs)) {
    why_not_ = std::string(mkfs) + " is not installed (exfatprogs, dosfstools)";
    return;
  }
  if (!run_quietly("truncate -s 32M '" + image + "' && " + mkfs + " '" + image + "'")) {
    why_not_ = std::string(mkfs) + " failed";
    return;
  }
  if (kind == TImageKind::ExFat) {
    if (!have_program("mount.exfat-fuse") || access("/dev/fuse", R_OK | W_OK) != 0) {
      why_not_ = "no exFAT FUSE driver (exfat-fuse) or no /dev/fuse";
      return;
    }
    // Run as root the driver wants a block device: a loop device is made for
    // the image where the file itself is refused.
    if (try_mount("mount.exfat-fuse '" + image + "' '" + mount_ + "'", "exfat-fuse")) return;
    loop_ = output_of("losetup -f --show '" + image + "'");
    if (loop_.empty()) {
      why_not_ = "the exFAT driver needs a loop device, and none can be made here";
      return;
    }
    if (!try_mount("mount.exfat-fuse '" + loop_ + "' '" + mount_ + "'", "exfat-fuse"))
      why_not_ = "mount.exfat-fuse failed";
    return;
  }
  // FAT: the kernel's driver through a loop device, else the FUSE one.
  if (try_mount("mount -t vfat -o loop '" + image + "' '" + mount_ + "'", "vfat")) return;
  if (have_program("fusefat") && access("/dev/fuse", R_OK | W_OK) == 0 &&
      try_mount("fusefat -o rw+ '" + image + "' '" + mount_ + "'", "fusefat"))
    return;
  why_not_ = "this kernel mounts no FAT (no vfat) and no FAT FUSE driver (fusefat) is installed";
}

bool TMountedImage::try_mount(const std::string& command, const std::string& driver) {
  if (!run_quietly(command)) return false;
  driver_ = driver;
  why_not_.clear();
  return true;
}

TMountedImage::~TMountedImage() {
  if (mounted()) {
    // Lazily, so that a test that left a file open still ends.
    if (umount2(mount_.c_str(), MNT_DETACH) != 0) run_quietly("fusermount3 -uz '" + mount_ + "'");
  }
  if (!loop_.empty()) run_quietly("losetup -d '" + loop_ + "'");
  std::error_code ec;
  std::filesystem::remove_all(base_, ec);
}
