#include "platform/profile/profile_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <climits>
#include <map>

#include "platform/api/profile.h"
#include "platform/profile/profile_calls.h"

namespace win {

profile::FileCalls& profile::Calls() {
  static FileCalls calls{::mkostemp, ::write, ::fsync, ::rename, ::flock, ::fallocate, ::ftruncate};
  return calls;
}

namespace {

using profile::Calls;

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

// A write's temporary file is "." + the file's name + this + six random
// letters or digits, beside the file: hidden, and unlike any name a player
// would give a copy of the file.
constexpr char kTemporaryMarker[] = ".partial-";
constexpr std::size_t kTemporaryRandomLength = 6;

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The temporary file's name without its random part.
std::string TemporaryPrefix(const std::string& target) {
  std::string prefix = ".";
  prefix.append(target, DirectoryOf(target).size());
  prefix += kTemporaryMarker;
  return prefix;
}

bool IsRandomPart(std::string_view text) {
  return text.size() == kTemporaryRandomLength && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
         });
}

// A write killed between making its temporary file and renaming it leaves
// the file behind. Only the holder of the target's lock may call this: no
// other copy is then in the middle of a write that uses one.
void RemoveLeftoverTemporaries(const std::string& target) {
  const std::string directory = DirectoryOf(target);
  DIR* listing = opendir(directory.empty() ? "." : directory.c_str());
  if (!listing) return;
  const std::string prefix = TemporaryPrefix(target);
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name.substr(0, prefix.size()) != prefix || !IsRandomPart(name.substr(prefix.size()))) continue;
    struct stat st {};
    if (fstatat(dirfd(listing), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
      unlinkat(dirfd(listing), entry->d_name, 0);
    }
  }
  closedir(listing);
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

// `create` is O_CREAT to make a missing file, or 0.
int LockFile(const std::string& target, int create) {
  for (int attempt = 0; attempt < kMaxLockAttempts; ++attempt) {
    const int fd = open(target.c_str(), O_RDONLY | create | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return -1;
    struct stat held {};
    struct stat named {};
    int locked;
    do {
      locked = Calls().flock(fd, LOCK_EX);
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

bool ReadAll(int fd, std::string& bytes) {
  char chunk[16384];
  for (;;) {
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got == 0) return true;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = Calls().write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool IsReadOnly(const std::string& target, const struct stat& st) {
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(target.c_str(), W_OK) != 0;
}

// Reserves the room the new contents need before any byte changes, so
// that a full disk fails the write with the old file whole. A file system
// that cannot reserve room is written all the same.
bool ReserveRoom(int fd, std::size_t size) {
  if (size == 0) return true;
  int reserved;
  do {
    reserved = Calls().fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size));
  } while (reserved != 0 && errno == EINTR);
  return reserved == 0 || errno == EOPNOTSUPP;
}

// The whole contents of an open file, replacing what it held.
bool Overwrite(int fd, std::string_view bytes) {
  return lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, bytes) &&
         Calls().ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && Calls().fsync(fd) == 0;
}

// For a file in a directory we may not add a temporary file to: the same
// file gets the new contents, which keeps its mode, owner and lock. A write
// that fails part way puts the old contents back.
bool RewriteInPlace(const std::string& target, const struct stat& st, std::string_view bytes) {
  const int fd = open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat opened {};
  std::string old;
  bool written = fstat(fd, &opened) == 0 && SameFile(opened, st) && ReadAll(fd, old) &&
                 ReserveRoom(fd, bytes.size());
  if (written && !Overwrite(fd, bytes)) {
    static_cast<void>(Overwrite(fd, old));
    written = false;
  }
  close(fd);
  return written;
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
  const int fd = LockFile(target_, O_CREAT);
  if (fd < 0) {
    target_.clear();
    return;
  }
  locks[target_] = HeldLock{fd, 1};
  RemoveLeftoverTemporaries(target_);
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

void RemoveProfileLeftovers(const char* path) {
  const std::string target = FollowLinks(path);
  // This process holds the lock already: its first taking removed them.
  if (HeldLocks().count(target) != 0) return;
  const int fd = LockFile(target, 0);
  if (fd < 0) return;
  RemoveLeftoverTemporaries(target);
  close(fd);
}

namespace profile {

FileContents ReadProfileFile(const char* path) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed, {}};
  FileContents contents{ReadStatus::Read, {}};
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !ReadAll(fd, contents.bytes)) {
    contents = {ReadStatus::Failed, {}};
  }
  close(fd);
  return contents;
}

bool ReplaceLockedFile(const std::string& target, std::string_view bytes) {
  auto& locks = HeldLocks();
  const auto held = locks.find(target);
  assert(held != locks.end());
  struct stat st {};
  if (stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || IsReadOnly(target, st)) return false;

  std::string temporary = DirectoryOf(target) + TemporaryPrefix(target) + std::string(kTemporaryRandomLength, 'X');
  const int fd = Calls().mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return RewriteInPlace(target, st, bytes);
  // The owner is kept where we may give the file away; elsewhere the new
  // file is ours, with the old mode.
  static_cast<void>(fchown(fd, st.st_uid, st.st_gid) == 0);
  // The new file is locked before its name appears, so no other copy can
  // take the lock in between.
  const bool written = WriteAll(fd, bytes) && fchmod(fd, st.st_mode & 07777) == 0 && Calls().fsync(fd) == 0 &&
                       Calls().flock(fd, LOCK_EX) == 0 && Calls().rename(temporary.c_str(), target.c_str()) == 0;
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
