// The sizes of the window's file name and working directory buffers.
#pragma once

constexpr int kFileNameSize = 300;  // last_file_name
constexpr int kWorkingDirSize = 4096;
