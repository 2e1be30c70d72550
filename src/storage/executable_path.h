// Paths of files beside the executable, where a portable copy keeps its
// settings file and help file. '/' is the only separator.
#pragma once

#include <climits>
#include <cstddef>

// Room for any path the system can hand us.
constexpr std::size_t PathBufferSize = PATH_MAX;

// The full path of `fileName` in the executable's directory. A directory
// part too long to leave room for a file name keeps the bare directory, so
// the file can be neither read nor written; a path that could not be read
// whole gives the empty text rather than some shorter directory.
void PathBesideExecutable(const char* fileName, char (&path)[PathBufferSize]);

// The same rule for a buffer that already holds the executable's path, as
// GetModuleFileName left it with the given result.
void PlaceBesideModule(char (&path)[PathBufferSize], int moduleLength, const char* fileName);
