#include "storage/game_journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "storage/file_places.h"

namespace {

bool WriteAll(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      if (wrote == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// The text to add: a line break first when the journal's last line has none.
std::string Addition(int fd, off_t size, const std::string& text) {
  char last = '\n';
  if (size > 0 && pread(fd, &last, 1, size - 1) != 1) last = '\n';
  return last == '\n' ? text : "\n" + text;
}

}  // namespace

int AppendToJournal(const char* path, const std::string& text) {
  if (path[0] == '\0') return ENOENT;
  MakeSettingsFolder(path);
  const int fd = open(path, O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  int failure = 0;
  struct stat before {};
  if (flock(fd, LOCK_EX) != 0 || fstat(fd, &before) != 0) {
    failure = errno;
  } else if (!S_ISREG(before.st_mode)) {
    failure = EINVAL;
  } else if (!WriteAll(fd, Addition(fd, before.st_size, text)) || fdatasync(fd) != 0) {
    failure = errno;
    // Only what this write added goes: the journal as it was stays whole.
    if (ftruncate(fd, before.st_size) != 0) failure = errno;
  }
  close(fd);
  return failure;
}
