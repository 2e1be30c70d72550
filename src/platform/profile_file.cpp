#include "platform/profile_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <climits>
#include <map>

#include "platform/profile.h"

namespace win {
namespace {

// Locks this process holds, by target path. flock belongs to an open file,
// so a nested lock on the same file must reuse the first one rather than
// open the file again and wait for itself.
struct HeldLock {
  int fd = -1;
  int depth = 0;
};
std::map<std::string, HeldLock>& HeldLocks() {
  static std::map<std::string, HeldLock> locks;
  return locks;
}

constexpr int kMaxLinkHops = 40;
// A rival that keeps replacing the file can make us retry; this many
// replacements in a row cannot happen between two copies of the game.
constexpr int kMaxLockAttempts = 64;

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A write replaces the file a symbolic link points to, not the link.
std::string FollowLinks(const char* path) {
  assert(path != nullptr);
  std::string current = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    char link[PATH_MAX];
    const ssize_t length = readlink(current.c_str(), link, sizeof link);
    if (length <= 0 || static_cast<std::size_t>(length) == sizeof link) break;
    const std::string target(link, static_cast<std::size_t>(length));
    current = target.front() == '/' ? target : DirectoryOf(current) + target;
  }
  return current;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

int LockFile(const std::string& target) {
  for (int attempt = 0; attempt < kMaxLockAttempts; ++attempt) {
    const int fd = open(target.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return -1;
    struct stat held {};
    struct stat named {};
    int locked;
    do {
      locked = flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0 || fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      close(fd);
      return -1;
    }
    // Another copy may have renamed a new file over the one we opened
    // while we waited; then the lock must be taken on the new file.
    if (stat(target.c_str(), &named) == 0 && SameFile(held, named)) return fd;
    close(fd);
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool IsReadOnly(const std::string& target, const struct stat& st) {
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(target.c_str(), W_OK) != 0;
}

// Makes the rename itself durable; a failure here loses nothing.
void SyncDirectoryOf(const std::string& target) {
  const std::string directory = DirectoryOf(target);
  const int fd = open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

ProfileLock::ProfileLock(const char* path) : target_(FollowLinks(path)) {
  auto& locks = HeldLocks();
  if (const auto held = locks.find(target_); held != locks.end()) {
    ++held->second.depth;
    return;
  }
  const int fd = LockFile(target_);
  if (fd < 0) {
    target_.clear();
    return;
  }
  locks[target_] = HeldLock{fd, 1};
}

ProfileLock::~ProfileLock() {
  if (!Held()) return;
  auto& locks = HeldLocks();
  const auto held = locks.find(target_);
  assert(held != locks.end());
  if (--held->second.depth > 0) return;
  close(held->second.fd);
  locks.erase(held);
}

namespace profile {

FileContents ReadProfileFile(const char* path) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed, {}};
  FileContents contents{ReadStatus::Read, {}};
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) contents.status = ReadStatus::Failed;
  char chunk[16384];
  while (contents.status == ReadStatus::Read) {
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got == 0) break;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      contents.status = ReadStatus::Failed;
    } else {
      contents.bytes.append(chunk, static_cast<std::size_t>(got));
    }
  }
  close(fd);
  if (contents.status != ReadStatus::Read) contents.bytes.clear();
  return contents;
}

bool ReplaceLockedFile(const std::string& target, std::string_view bytes) {
  auto& locks = HeldLocks();
  const auto held = locks.find(target);
  assert(held != locks.end());
  struct stat st {};
  if (stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || IsReadOnly(target, st)) return false;

  std::string temporary = target + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // The owner is kept where we may give the file away; elsewhere the new
  // file is ours, with the old mode.
  static_cast<void>(fchown(fd, st.st_uid, st.st_gid) == 0);
  // The new file is locked before its name appears, so no other copy can
  // take the lock in between.
  const bool written = WriteAll(fd, bytes) && fchmod(fd, st.st_mode & 07777) == 0 && fsync(fd) == 0 &&
                       flock(fd, LOCK_EX) == 0 && rename(temporary.c_str(), target.c_str()) == 0;
  if (!written) {
    close(fd);
    unlink(temporary.c_str());
    return false;
  }
  close(held->second.fd);
  held->second.fd = fd;
  SyncDirectoryOf(target);
  return true;
}

}  // namespace profile
}  // namespace win
