// A fresh program state and a settings file path in a directory of its own,
// removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The settings file's bytes; empty when it is missing.
  std::string FileText() const;
  void SetFileText(const std::string& text) const;
  bool FileExists() const;

  // Runs `attempt` once for each settings file that takes no write, for
  // root as for anyone: a read-only file holding `text`, a directory in the
  // file's place, and a file holding `text` where no byte may be written
  // (as on a full disk). Afterwards each is checked to be as it was.
  void ForEachUnwritableFile(const std::string& text, const std::function<void()>& attempt) const;

  std::string dir_;
};
