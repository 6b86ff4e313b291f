// SPDX-License-Identifier: MIT
#pragma once
// A test whose decimal point is the locale's, a comma in German. The test
// build makes the locale in its own tree where it can (QUILLET_TEST_LOCPATH),
// else an installed one is used; without either the test says it was skipped
// and why.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("QUILLET_TEST_LOCPATH");
        if (dir != nullptr) setenv("LOCPATH", dir, 1);
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) return;
        if (dir != nullptr)
            GTEST_SKIP() << "locale de_DE.UTF-8 not available under " << dir;
        else
            GTEST_SKIP() << "locale de_DE.UTF-8 is not installed, and the build tree could not make it "
                            "(it needs localedef and the locale sources, Debian: locales)";
    }
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }
};
