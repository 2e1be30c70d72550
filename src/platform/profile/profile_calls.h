// The system calls a settings write makes at the steps that can fail
// under it: the program leaves them as they are; a test puts a failing
// one in place to see each failure handled.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace win::profile {

struct FileCalls {
  int (*mkostemp)(char* pattern, int flags);
  ssize_t (*write)(int fd, const void* data, std::size_t size);
  int (*fsync)(int fd);
  int (*rename)(const char* from, const char* to);
  int (*flock)(int fd, int operation);
  int (*fallocate)(int fd, int mode, off_t offset, off_t length);
  int (*ftruncate)(int fd, off_t length);
};

FileCalls& Calls();

}  // namespace win::profile
