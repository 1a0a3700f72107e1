// A small file system of a kind pools are kept on besides the usual ones,
// made in an image file and mounted for one test: exFAT through its FUSE
// driver (as on a USB stick), FAT through the kernel or a FUSE driver, a
// small tmpfs to fill up. Mounting needs root and the tools
// (scripts/install-deps.sh installs them); where this machine cannot mount
// one, why_not() says why, for the test to skip with.
#pragma once

#include <string>

enum class TImageKind { ExFat, Fat, Tmpfs };

class TMountedImage {
 public:
  explicit TMountedImage(TImageKind kind);
  ~TMountedImage();
  TMountedImage(const TMountedImage&) = delete;
  TMountedImage& operator=(const TMountedImage&) = delete;

  bool mounted() const { return why_not_.empty(); }
  const std::string& why_not() const { return why_not_; }
  // The mounted folder, and a path in it.
  const std::string& dir() const { return mount_; }
  std::string path(const std::string& name) const { return mount_ + "/" + name; }
  // How it is mounted ("exfat-fuse", "vfat", "fusefat", "tmpfs").
  const std::string& driver() const { return driver_; }

 private:
  bool try_mount(const std::string& command, const std::string& driver);

  std::string base_;  // holds the image and the mount point
  std::string mount_;
  std::string loop_;  // a loop device made for the image
  std::string driver_;
  std::string why_not_;
};

const char* image_kind_name(TImageKind kind);
