// SPDX-License-Identifier: MIT
#pragma once
// A test whose decimal point is the locale's, a comma in German. The test
// build makes the locale in its own tree (QUILLET_TEST_LOCPATH); without it
// the test says it was skipped.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("QUILLET_TEST_LOCPATH");
        if (dir == nullptr) GTEST_SKIP() << "QUILLET_TEST_LOCPATH is not set";
        setenv("LOCPATH", dir, 1);
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
            GTEST_SKIP() << "locale de_DE.UTF-8 not available under " << dir;
    }
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }
};
