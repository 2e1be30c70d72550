// A fresh program state and a settings file path in a directory of its own,
// removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The settings file's bytes; empty when it is missing.
  std::string FileText() const;
  void SetFileText(const std::string& text) const;
  bool FileExists() const;

  std::string dir_;
};
