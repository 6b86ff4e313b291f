// SPDX-License-Identifier: MIT
// The color decision, the library's debug output and dump, the
// terminal-colors.d scan and the color-name table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <pty.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "lib/color_ctl.h"
#include "lib/colors.h"
#include "lib/output.h"
#include "temp_dir.h"

namespace {

// The channel name is right-aligned to eight columns, so "CONF" gets four padding spaces and
// "SCHEME" two. The pid is that of the calling process, so the result matches messages from this
// process and not from a child.
std::string pid_prefix(const char* channel) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d: termcolors: %8s: ", static_cast<int>(getpid()), channel);
    return buf;
}

// Lines built here can be joined to compare the whole of a captured stderr, so an extra or missing
// message fails the test too.
std::string conf(const std::string& message) { return pid_prefix("CONF") + message + "\n"; }

// Restores an environment variable when the test ends.
class env_guard {
public:
    // The old value is copied because a later setenv may invalidate the pointer from getenv. An
    // empty old_ means the variable was unset, which differs from a variable set to an empty
    // string.
    explicit env_guard(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
    }
    ~env_guard() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    void set(const char* value) { setenv(name_, value, 1); }
    void unset() { unsetenv(name_); }

private:
    // The pointer alone is kept, so the name must outlive the guard; the callers pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// The color state is global and scans compare against the scores already in it, so leftovers would
// change later results. The debug mask is a separate variable and needs its own reset.
void reset_state() {
    color_ctl = color_ctl_t{};
    color_debug_mask = 0;
}

// What the writer of standard output sends to file descriptor 1 while fn runs.
std::string capture_std_out(const std::function<void()>& fn) {
    // Both buffers are emptied before descriptor 1 is switched, or text written earlier would end
    // up in the captured file.
    std_out().flush();
    std::fflush(stdout);
    char path[] = "/tmp/colors_test_out.XXXXXX";
    int fd = mkstemp(path);
    // This duplicate keeps the real standard output open so that it can be put back after fn.
    int saved = dup(STDOUT_FILENO);
    dup2(fd, STDOUT_FILENO);
    fn();
    // The writer must be flushed while descriptor 1 still points to the file; after the switch
    // back its buffered text would go to the real output.
    std_out().flush();
    dup2(saved, STDOUT_FILENO);
    close(saved);
    std::string text;
    // The redirected descriptor shares its file offset with fd, so after the writes the offset is
    // at the end and has to be rewound before reading.
    lseek(fd, 0, SEEK_SET);
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    close(fd);
    unlink(path);
    return text;
}

// A temporary directory tree, removed at the end.
class temp_tree : public temp_dir {
public:
    temp_tree() : temp_dir("colors_test") {}
    // Creates one level only, so callers make the parent directories first.
    void mkdir(const std::string& rel) const { std::filesystem::create_directory(path(rel)); }
    // Opening the stream for writing creates an empty file; the tests using it depend on file
    // names, not on contents.
    void file(const std::string& rel) const { std::ofstream(path(rel)).close(); }
};

// The entry of the listing of dir that comes last among names.
std::string listed_last(const std::string& dir, const std::vector<std::string>& names) {
    // The order of readdir is up to the file system and is not sorted, so the expected winner of a
    // tie has to be found at run time. The result is empty if none of the names is listed.
    std::string last;
    DIR* d = opendir(dir.c_str());
    while (const dirent* e = readdir(d))
        if (std::find(names.begin(), names.end(), e->d_name) != names.end()) last = e->d_name;
    closedir(d);
    return last;
}

// ---------------------------------------------------------------- names

TEST(ColorNames, EveryBuiltinName) {
    // The sequences are spelled out rather than taken from macros, so a changed constant shows up.
    // Some pairs are easy to mix up: "brown" is plain 33 and "yellow" is bold 33, while "gray" and
    // "lightgray" are both 37 and "white" is bold 37.
    const std::pair<const char*, const char*> table[] = {
        {"black", "\033[30m"},      {"blink", "\033[5m"},          {"blue", "\033[34m"},
        {"bold", "\033[1m"},        {"brown", "\033[33m"},         {"cyan", "\033[36m"},
        {"darkgray", "\033[1;30m"}, {"gray", "\033[37m"},          {"green", "\033[32m"},
        {"halfbright", "\033[2m"},  {"lightblue", "\033[1;34m"},   {"lightcyan", "\033[1;36m"},
        {"lightgray", "\033[37m"},  {"lightgreen", "\033[1;32m"},  {"lightmagenta", "\033[1;35m"},
        {"lightred", "\033[1;31m"}, {"magenta", "\033[35m"},       {"red", "\033[31m"},
        {"reset", "\033[0m"},       {"reverse", "\033[7m"},        {"white", "\033[1;37m"},
        {"yellow", "\033[1;33m"},
    };
    for (const auto& [name, seq] : table) {
        const char* got = color_name_sequence(name);
        // A null result ends the test here, before the string comparison uses it.
        ASSERT_NE(got, nullptr) << name;
        EXPECT_STREQ(got, seq) << name;
    }
    EXPECT_STREQ(color_name_sequence("reset"), COLOR_RESET);
}

TEST(ColorNames, NamesWithoutSequence) {
    using namespace std::string_literals;
    // Only exact names match: "re" is a prefix of several names, "yellowx" is one character too
    // long, and "a" and "zzz" sort before and after the whole table. The s suffix keeps the null
    // byte in "red\0", giving length 4, so a lookup that stopped at the null would wrongly find
    // "red".
    for (std::string name : {"Red"s, "grey"s, "light gray"s, ""s, "re"s, "yellowx"s, "a"s, "zzz"s, "red\0"s})
        EXPECT_EQ(color_name_sequence(name), nullptr) << name;
}

// ---------------------------------------------------------------- scan

class ColorScan : public ::testing::Test {
protected:
    // The reset comes first because it would also clear the two names set after it. The directory
    // is made empty for each test, since each test gets its own fixture object and tree.
    void SetUp() override {
        reset_state();
        color_ctl.utilname = "quillet";
        color_ctl.termname = "xterm";
        tree.mkdir("d");
        dir = tree.path("d");
    }
    void TearDown() override { reset_state(); }
    int scan() { return color_dir_scan(dir.c_str()); }
    void files(std::initializer_list<const char*> names) {
        for (const char* n : names) tree.file(std::string("d/") + n);
    }

    temp_tree tree;
    std::string dir;
};

TEST_F(ColorScan, ScoresOfTheFourForms) {
    struct row {
        const char* name;
        const char* term;
        int type;
        int score;  // 0: the name does not fit
    };
    // Names must match in full: TERM values "xter" and "xterm-256color" both miss "xterm", and
    // "quill" and "quilletx" both miss the utility. An empty terminal part, as in "@.enable",
    // still earns its 10 points, even with TERM unset.
    const row table[] = {
        {"enable", "xterm", COLOR_CONF_ENABLE, 1},
        {"@xterm.enable", "xterm", COLOR_CONF_ENABLE, 11},
        {"quillet.disable", "xterm", COLOR_CONF_DISABLE, 21},
        {"quillet@xterm.enable", "xterm", COLOR_CONF_ENABLE, 31},
        {"quillet@xterm.enable", "vt100", COLOR_CONF_ENABLE, 0},
        {"quillet@xterm.enable", nullptr, COLOR_CONF_ENABLE, 0},
        {"quillet@xterm.enable", "", COLOR_CONF_ENABLE, 0},
        {"quillet@xterm.enable", "xterm-256color", COLOR_CONF_ENABLE, 0},
        {"quillet@xterm.enable", "xter", COLOR_CONF_ENABLE, 0},
        {"@.enable", nullptr, COLOR_CONF_ENABLE, 11},
        {"quillet@.enable", nullptr, COLOR_CONF_ENABLE, 31},
        {"otherutil.enable", "xterm", COLOR_CONF_ENABLE, 0},
        {"quill.enable", "xterm", COLOR_CONF_ENABLE, 0},
        {"quilletx.enable", "xterm", COLOR_CONF_ENABLE, 0},
        {"Quillet.enable", "xterm", COLOR_CONF_ENABLE, 0},
        {"quillet.Enable", "xterm", COLOR_CONF_ENABLE, 0},
        {"quillet.scheme", "xterm", COLOR_CONF_SCHEME, 21},
    };
    for (const row& r : table) {
        // Each row has a directory of its own, so the file of one row cannot score in the next.
        temp_tree t;
        t.file(r.name);
        reset_state();
        color_ctl.utilname = "quillet";
        color_ctl.termname = r.term;
        // A name that does not fit is skipped and is not an error, so the scan returns 0 for all
        // rows.
        EXPECT_EQ(color_dir_scan(t.root().c_str()), 0);
        // The other two types are checked as well, so a file credited to the wrong type is
        // noticed.
        for (int type = 0; type < 3; ++type)
            EXPECT_EQ(color_ctl.scores[type], type == r.type ? r.score : 0)
                << r.name << " TERM=" << (r.term ? r.term : "(unset)") << " type " << type;
    }
}

// Each type keeps its own best score: enable has 1 and 21 and keeps 21, scheme has 11 and 21 and
// keeps 21, and disable has just the 1. The scheme path must belong to the file with the winning
// score.
TEST_F(ColorScan, BestScorePerTypeWins) {
    files({"disable", "quillet.enable", "@xterm.scheme", "quillet.scheme", "enable"});
    EXPECT_EQ(scan(), 0);
    EXPECT_EQ(color_ctl.scores[COLOR_CONF_DISABLE], 1);
    EXPECT_EQ(color_ctl.scores[COLOR_CONF_ENABLE], 21);
    EXPECT_EQ(color_ctl.scores[COLOR_CONF_SCHEME], 21);
    EXPECT_EQ(color_ctl.scheme_file, dir + "/quillet.scheme");
}

// Both names score 31, as the empty terminal part counts like a matching one. A later entry with
// an equal score replaces the earlier one, so the winner depends on the listing order.
TEST_F(ColorScan, EqualScoresGoToTheEntryListedLast) {
    files({"quillet@.scheme", "quillet@xterm.scheme"});
    EXPECT_EQ(scan(), 0);
    EXPECT_EQ(color_ctl.scores[COLOR_CONF_SCHEME], 31);
    EXPECT_EQ(color_ctl.scheme_file, dir + "/" + listed_last(dir, {"quillet@.scheme", "quillet@xterm.scheme"}));
}

// The files score 1 and 11, both below the 21 already stored, so a scan can raise a score but does
// not start again from zero.
TEST_F(ColorScan, ScoresCarryOverBetweenScans) {
    color_ctl.scores[COLOR_CONF_ENABLE] = 21;
    files({"enable", "@xterm.enable"});
    EXPECT_EQ(scan(), 0);
    EXPECT_EQ(color_ctl.scores[COLOR_CONF_ENABLE], 21);
}

TEST_F(ColorScan, OnlyFilesLinksAndUnknownTypesCount) {
    // As a regular file this name would score 21; as a directory it must leave the score at 0.
    tree.mkdir("d/quillet.enable");
    tree.mkdir("d/.quillet.disable");
    ASSERT_EQ(mkfifo(tree.path("d/quillet.disable").c_str(), 0644), 0);
    // The link points nowhere and still counts, so the type of the entry itself decides and the
    // target is not needed.
    ASSERT_EQ(symlink("/nonexistent", tree.path("d/quillet.scheme").c_str()), 0);
    // Names starting with a dot are skipped, although the part after the dot is a known type.
    files({".enable", ".disable"});
    EXPECT_EQ(scan(), 0);
    EXPECT_EQ(color_ctl.scores[COLOR_CONF_ENABLE], 0);
    EXPECT_EQ(color_ctl.scores[COLOR_CONF_DISABLE], 0);
    EXPECT_EQ(color_ctl.scores[COLOR_CONF_SCHEME], 21);
    EXPECT_EQ(color_ctl.scheme_file, dir + "/quillet.scheme");
}

// Failures come back as negative errno values. An empty utility name is refused like a null one.
TEST_F(ColorScan, InvalidArgumentsAndUnopenableDirectories) {
    EXPECT_EQ(color_dir_scan(nullptr), -EINVAL);
    EXPECT_EQ(color_dir_scan(tree.path("missing").c_str()), -ENOENT);
    tree.file("plain");
    EXPECT_EQ(color_dir_scan(tree.path("plain").c_str()), -ENOTDIR);
    color_ctl.utilname = "";
    EXPECT_EQ(scan(), -EINVAL);
    color_ctl.utilname = nullptr;
    EXPECT_EQ(scan(), -EINVAL);
    // A directory scan does not set this flag, whether it fails or not; color_config_scan is the
    // one that sets it.
    EXPECT_FALSE(color_ctl.configured);
}

TEST_F(ColorScan, DebugLines) {
    files({"quillet@xterm.enable"});
    color_debug_mask = COLOR_DEBUG_CONF;
    testing::internal::CaptureStderr();
    EXPECT_EQ(scan(), 0);
    // The number in brackets is the length of the matched part, but the text after it runs on to
    // the end of the file name: "xterm" has length 5 and is shown as "xterm.enable".
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              conf("reading dir: '" + dir + "'") +
                  conf("item 'quillet@xterm.enable': score=31 [cur: 0, name(7): quillet@xterm.enable, "
                       "term(5): xterm.enable]") +
                  conf("setting 'enable' from 0 -to-> 31"));

    struct row {
        const char* name;
        std::string lines;
    };
    // The item line is written before the utility name is compared, so "otherutil.enable" is
    // logged with score 21 but gets no setting line. A name without a dot, such as "README", is
    // taken as a type as a whole. An empty terminal part shows as ".enable" with length 0, a
    // missing one as (null).
    const row table[] = {
        {"enable", conf("item 'enable': score=1 [cur: 0, name(0): (null), term(0): (null)]") +
                       conf("setting 'enable' from 0 -to-> 1")},
        {"@xterm.disable", conf("item '@xterm.disable': score=11 [cur: 0, name(0): (null), term(5): xterm.disable]") +
                               conf("setting 'disable' from 0 -to-> 11")},
        {"quillet.scheme", conf("item 'quillet.scheme': score=21 [cur: 0, name(7): quillet.scheme, term(0): (null)]") +
                               conf("setting 'scheme' from 0 -to-> 21")},
        {"quillet@.enable", conf("item 'quillet@.enable': score=31 [cur: 0, name(7): quillet@.enable, term(0): .enable]") +
                                conf("setting 'enable' from 0 -to-> 31")},
        {"otherutil.enable",
         conf("item 'otherutil.enable': score=21 [cur: 0, name(9): otherutil.enable, term(0): (null)]")},
        {"notes.txt", conf("unknown type 'txt'")},
        {"README", conf("unknown type 'README'")},
    };
    for (const row& r : table) {
        temp_tree t;
        t.file(r.name);
        reset_state();
        color_ctl.utilname = "quillet";
        color_ctl.termname = "xterm";
        color_debug_mask = COLOR_DEBUG_CONF;
        testing::internal::CaptureStderr();
        color_dir_scan(t.root().c_str());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), conf("reading dir: '" + t.root() + "'") + r.lines) << r.name;
    }
}

// The item line shows the new score 1 next to the current 21, and no setting line follows because
// the stored score stays.
TEST_F(ColorScan, LowerScoreIsLoggedThenSkipped) {
    files({"enable"});
    color_ctl.scores[COLOR_CONF_ENABLE] = 21;
    color_debug_mask = COLOR_DEBUG_CONF;
    testing::internal::CaptureStderr();
    scan();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              conf("reading dir: '" + dir + "'") +
                  conf("item 'enable': score=1 [cur: 21, name(0): (null), term(0): (null)]"));
}

// One file would log an item and the other an unknown type; with two other channels enabled
// neither may appear.
TEST_F(ColorScan, NoDebugOutputWithoutTheChannel) {
    files({"quillet.enable", "notes.txt"});
    color_debug_mask = COLOR_DEBUG_SCHEME | COLOR_DEBUG_INIT;
    testing::internal::CaptureStderr();
    scan();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Which directories color_config_scan reads, from the "reading dir" lines.
class ColorConfigScan : public ColorScan {
protected:
    // Returns the directories in the order they were tried, each followed by a semicolon, and
    // passes the scan's return value out through result. Directories that cannot be opened are
    // included, since their line is logged before the failure.
    std::string run(int& result) {
        color_debug_mask = COLOR_DEBUG_CONF;
        testing::internal::CaptureStderr();
        result = color_config_scan();
        std::string err = testing::internal::GetCapturedStderr();
        std::string dirs;
        const std::string key = "reading dir: '";
        for (size_t p = err.find(key); p != std::string::npos; p = err.find(key, p + 1)) {
            // The path runs from behind the opening quote to the next quote, so a path that itself
            // contains a quote would be cut short.
            size_t b = p + key.size();
            dirs += err.substr(b, err.find('\'', b) - b) + ";";
        }
        return dirs;
    }
    env_guard xdg{"XDG_CONFIG_HOME"};
    env_guard home{"HOME"};
    env_guard term{"TERM"};
};

TEST_F(ColorConfigScan, UserDirectoryChoiceAndFallback) {
    const std::string sys = "/etc/terminal-colors.d;";
    // The system directory's own result is taken; it may or may not exist here.
    struct stat st;
    int sys_result = stat("/etc/terminal-colors.d", &st) == 0 ? 0 : -ENOENT;

    tree.mkdir("cfg");
    tree.mkdir("cfg/terminal-colors.d");
    tree.file("cfg/terminal-colors.d/quillet.disable");
    tree.mkdir("home");
    tree.mkdir("home/.config");
    tree.mkdir("home/.config/terminal-colors.d");
    tree.file("notadir");

    // The start value 1 is neither success nor a negative errno, so it cannot be mistaken for a
    // result of the scan.
    int result = 1;
    xdg.set(tree.path("cfg").c_str());
    home.set(tree.path("home").c_str());
    term.set("vt100");
    // HOME has a matching directory too, but XDG_CONFIG_HOME takes precedence. After a successful
    // scan of the user directory the system directory is not read.
    EXPECT_EQ(run(result), tree.path("cfg/terminal-colors.d") + ";");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(color_ctl.scores[COLOR_CONF_DISABLE], 21);
    EXPECT_STREQ(color_ctl.termname, "vt100");
    EXPECT_TRUE(color_ctl.configured);

    reset_state();
    // The reset cleared the utility name, and a scan without one returns -EINVAL, so it is set
    // again before each run.
    color_ctl.utilname = "quillet";
    xdg.unset();
    EXPECT_EQ(run(result), tree.path("home/.config/terminal-colors.d") + ";");
    EXPECT_EQ(result, 0);

    reset_state();
    color_ctl.utilname = "quillet";
    // A variable that is set but empty still counts as set: the path becomes "/terminal-colors.d"
    // and HOME is not consulted. That directory is expected to be missing, which leads on to the
    // system one.
    xdg.set("");
    term.unset();
    EXPECT_EQ(run(result), "/terminal-colors.d;" + sys);
    EXPECT_EQ(result, sys_result);
    EXPECT_EQ(color_ctl.termname, nullptr);
    EXPECT_TRUE(color_ctl.configured);

    reset_state();
    color_ctl.utilname = "quillet";
    xdg.unset();
    // With neither variable set there is no user directory to try, and the system directory is
    // read at once.
    home.unset();
    EXPECT_EQ(run(result), sys);

    // Not a directory: the failure stands, the system directory is not read.
    reset_state();
    color_ctl.utilname = "quillet";
    xdg.set(tree.path("notadir/x").c_str());
    EXPECT_EQ(run(result), tree.path("notadir/x/terminal-colors.d") + ";");
    EXPECT_EQ(result, -ENOTDIR);
    // The flag records that the configuration was looked for, so it is set even when the scan
    // failed.
    EXPECT_TRUE(color_ctl.configured);
}

TEST_F(ColorConfigScan, ForbiddenUserDirectoryFallsBack) {
    if (geteuid() == 0) {
        // Permissions are not enforced for root: this test runs again, alone,
        // in this same program under an unprivileged user id (and under the
        // emulator a cross build runs its programs with). That user may not
        // reach the build tree (a checkout in /root, or in a directory of
        // mode 0700), so it runs a copy in a directory open to it.
        temp_dir copy_dir("colors_test_copy");
        // Other users need read and search permission here to start the copied program.
        chmod(copy_dir.root().c_str(), 0755);
        const std::string self = copy_dir.path("colors_test");
        // The link leads to the running executable, so the copy is this same test program.
        std::filesystem::copy_file(std::filesystem::read_symlink("/proc/self/exe"), self);
        // The shell moves to / first because the unprivileged user may have no access to the
        // current directory. In the child the effective user id is no longer 0, so it skips this
        // branch and does not start itself again.
        const std::string cmd = "cd / && setpriv --reuid=65534 --regid=65534 --clear-groups " QUILLET_TEST_EMULATOR
                                " '" + self + "' --gtest_filter=ColorConfigScan.ForbiddenUserDirectoryFallsBack >/dev/null 2>&1";
        // The output of the child is discarded, so its exit status alone tells whether the test
        // passed there.
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        return;
    }
    tree.mkdir("cfg");
    tree.mkdir("cfg/terminal-colors.d");
    // With mode 0 the directory exists but opening it fails for lack of permission, which leads to
    // the system directory just as a missing one does.
    chmod(tree.path("cfg/terminal-colors.d").c_str(), 0);
    xdg.set(tree.path("cfg").c_str());
    int result = 1;
    EXPECT_EQ(run(result), tree.path("cfg/terminal-colors.d") + ";/etc/terminal-colors.d;");
    chmod(tree.path("cfg/terminal-colors.d").c_str(), 0755);  // so that the tree can be removed
}

TEST_F(ColorConfigScan, LongUserPathIsCut) {
    // The cut at 4095 characters falls inside the run of x, leaving the slash and 4094 of them, so
    // nothing of "/terminal-colors.d" remains in the expected path.
    std::string longdir = "/" + std::string(5000, 'x');
    xdg.set(longdir.c_str());
    int result = 1;
    // A name that long cannot be opened, and that error is no reason to
    // read the system directory.
    EXPECT_EQ(run(result), (longdir + "/terminal-colors.d").substr(0, 4095) + ";");
    EXPECT_EQ(result, -ENAMETOOLONG);
}

// ---------------------------------------------------------------- decision

// Standard output on a pseudo-terminal while a test runs.
class stdout_on_pty {
public:
    // Earlier output is flushed first so that it goes to the real output and not to the terminal.
    stdout_on_pty() {
        std_out().flush();
        std::fflush(stdout);
        int slave = -1;
        // If no pseudo-terminal can be opened, saved_ stays -1; ok() then returns false and the
        // destructor has nothing to undo.
        if (openpty(&master_, &slave, nullptr, nullptr, nullptr) != 0) return;
        saved_ = dup(STDOUT_FILENO);
        dup2(slave, STDOUT_FILENO);
        close(slave);
    }
    // The flush comes before the switch back, so text written during the test stays on the
    // pseudo-terminal. The master side is closed last, since the other side is no usable terminal
    // without it.
    ~stdout_on_pty() {
        if (saved_ < 0) return;
        std_out().flush();
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
        close(master_);
    }
    bool ok() const { return saved_ >= 0; }

private:
    int master_ = -1;
    int saved_ = -1;
};

class ColorDecision : public ::testing::Test {
protected:
    // XDG_CONFIG_HOME points to an empty tree so that the settings of the user running the tests
    // have no influence, and the debug variable is unset so that no dump is requested.
    void SetUp() override {
        reset_state();
        debug.unset();
        term.set("xterm");
        xdg.set(tree.root().c_str());
    }
    void TearDown() override { reset_state(); }

    env_guard debug{"TERMINAL_COLORS_DEBUG"};
    env_guard term{"TERM"};
    env_guard xdg{"XDG_CONFIG_HOME"};
    temp_tree tree;
};

TEST_F(ColorDecision, OutputIsNoTerminal) {
    int fds[2];
    // The write end of a pipe is a valid output that is not a terminal.
    ASSERT_EQ(pipe(fds), 0);
    int saved = dup(STDOUT_FILENO);
    struct row {
        int requested;
        int mode;
        bool colors;
    };
    const row table[] = {
        {COLOR_MODE_ALWAYS, COLOR_MODE_ALWAYS, true},
        {COLOR_MODE_AUTO, COLOR_MODE_NEVER, false},
        {COLOR_MODE_NEVER, COLOR_MODE_NEVER, false},
        {COLOR_MODE_UNDEF, COLOR_MODE_NEVER, false},
    };
    for (const row& r : table) {
        reset_state();
        // Standard output is redirected around the initialisation alone, so failure messages of
        // the checks below reach the real output.
        dup2(fds[1], STDOUT_FILENO);
        color_ctl_init("quillet", r.requested);
        dup2(saved, STDOUT_FILENO);
        EXPECT_EQ(color_ctl.mode, r.mode) << r.requested;
        EXPECT_EQ(colors_wanted(), r.colors) << r.requested;
        EXPECT_EQ(colors_on(), r.colors) << r.requested;
        // Without a terminal the configuration is not scanned, so neither this flag nor the
        // terminal name is set, whatever mode was requested.
        EXPECT_FALSE(color_ctl.configured);
        EXPECT_EQ(color_ctl.termname, nullptr);
        EXPECT_STREQ(color_ctl.utilname, "quillet");
    }
    close(saved);
    close(fds[0]);
    close(fds[1]);
}

TEST_F(ColorDecision, OutputIsATerminal) {
    struct row {
        int requested;
        const char* term;
        const char* config;  // a file in the user's terminal-colors.d, "" none, nullptr no directory
        int mode;
        bool colors;
        bool configured;
    };
    // Only the undefined mode consults the configuration, and only on a terminal with colors; it
    // then becomes auto or never. Auto ignores a "disable" file and stays auto even when the
    // terminal has no colors, so mode and colors have to be checked separately.
    const row table[] = {
        {COLOR_MODE_NEVER, "xterm", "", COLOR_MODE_NEVER, false, false},
        {COLOR_MODE_ALWAYS, "nosuchterminal", "", COLOR_MODE_ALWAYS, true, false},
        {COLOR_MODE_AUTO, "xterm", "disable", COLOR_MODE_AUTO, true, false},
        {COLOR_MODE_AUTO, "xterm-256color", "", COLOR_MODE_AUTO, true, false},
        {COLOR_MODE_AUTO, "vt100", "", COLOR_MODE_AUTO, false, false},
        {COLOR_MODE_AUTO, "nosuchterminal", "", COLOR_MODE_AUTO, false, false},
        {COLOR_MODE_UNDEF, "vt100", "disable", COLOR_MODE_UNDEF, false, false},
        {COLOR_MODE_UNDEF, "nosuchterminal", "", COLOR_MODE_UNDEF, false, false},
        {COLOR_MODE_UNDEF, "xterm", nullptr, COLOR_MODE_AUTO, true, true},
        {COLOR_MODE_UNDEF, "xterm", "", COLOR_MODE_AUTO, true, true},
        {COLOR_MODE_UNDEF, "xterm", "disable", COLOR_MODE_NEVER, false, true},
        {COLOR_MODE_UNDEF, "xterm", "quillet@xterm.disable", COLOR_MODE_NEVER, false, true},
        {COLOR_MODE_UNDEF, "xterm-256color", "quillet@xterm.disable", COLOR_MODE_AUTO, true, true},
    };
    for (const row& r : table) {
        temp_tree cfg;
        if (r.config) {
            cfg.mkdir("terminal-colors.d");
            if (*r.config) cfg.file(std::string("terminal-colors.d/") + r.config);
        }
        xdg.set(cfg.root().c_str());
        term.set(r.term);
        reset_state();
        {
            // The block ends before the checks, which puts the real output back for their
            // messages.
            stdout_on_pty pty;
            ASSERT_TRUE(pty.ok());
            color_ctl_init("quillet", r.requested);
        }
        std::string what = std::string("mode ") + std::to_string(r.requested) + " TERM=" + r.term + " config " +
                           (r.config ? r.config : "(none)");
        EXPECT_EQ(color_ctl.mode, r.mode) << what;
        EXPECT_EQ(colors_wanted(), r.colors) << what;
        EXPECT_EQ(color_ctl.configured, r.configured) << what;
    }
}

// Both files score 21. Colors are turned off only when disable scores higher than enable, so a tie
// leaves them on.
TEST_F(ColorDecision, EqualScoresCountForEnable) {
    tree.mkdir("terminal-colors.d");
    tree.file("terminal-colors.d/quillet.disable");
    tree.file("terminal-colors.d/quillet.enable");
    stdout_on_pty pty;
    ASSERT_TRUE(pty.ok());
    color_ctl_init("quillet", COLOR_MODE_UNDEF);
    EXPECT_EQ(color_ctl.mode, COLOR_MODE_AUTO);
    EXPECT_TRUE(colors_wanted());
}

TEST_F(ColorDecision, TerminalCheckDebugLines) {
    struct row {
        const char* term;
        std::string line;
    };
    // A terminal known to have no colors and an unknown terminal give the same message.
    const row table[] = {
        {"xterm", "terminal is ready (supports 8 colors)"},
        {"xterm-256color", "terminal is ready (supports 256 colors)"},
        {"vt100", "terminal is NOT ready (no colors)"},
        {"nosuchterminal", "terminal is NOT ready (no colors)"},
    };
    for (const row& r : table) {
        term.set(r.term);
        // The mask is set directly because terminal_color_ready is called here without the
        // initialisation that reads it from the environment.
        color_debug_mask = COLOR_DEBUG_CONF;
        stdout_on_pty pty;
        ASSERT_TRUE(pty.ok());
        testing::internal::CaptureStderr();
        terminal_color_ready();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), conf(r.line)) << r.term;
    }
}

TEST_F(ColorDecision, DebugMaskFromTheEnvironment) {
    struct row {
        const char* value;  // nullptr: unset
        uint32_t mask;
    };
    // Decimal, hexadecimal and octal numbers are accepted, and trailing text is ignored, so "4x"
    // gives 4. The word "all" directly after the number, or alone, sets the full mask: "12all"
    // gives 0xffff, but "8 all" gives 8 because of the space, and "allx" gives 0.
    const row table[] = {
        {nullptr, 0},     {"all", 0xffff}, {"0xffff", 0xffff}, {"65535", 0xffff}, {"0177777", 0xffff},
        {"12all", 0xffff}, {"4", 4},       {"4x", 4},          {"8 all", 8},      {"0", 0},
        {"abc", 0},       {"", 0},         {"allx", 0},
    };
    for (const row& r : table) {
        reset_state();
        if (r.value)
            debug.set(r.value);
        else
            debug.unset();
        testing::internal::CaptureStderr();
        // Some of these masks request a dump on standard output, which the capture keeps out of
        // the test's own output.
        capture_std_out([] { color_ctl_init("quillet", COLOR_MODE_NEVER); });
        testing::internal::GetCapturedStderr();
        // The init bit is added for every value, even when the variable is unset, and marks the
        // mask as read.
        EXPECT_EQ(color_debug_mask, r.mask | COLOR_DEBUG_INIT) << (r.value ? r.value : "(unset)");
    }
    // Read once: a second initialisation keeps the mask.
    debug.set("8");
    // There is no reset before this call. The last row left the init bit alone in the mask, so an
    // 8 appearing here would mean that the variable was read again.
    capture_std_out([] { color_ctl_init("quillet", COLOR_MODE_NEVER); });
    EXPECT_EQ(color_debug_mask, COLOR_DEBUG_INIT);
}

// A set-id process gets the privilege bit and one message, before the mode
// decision (whose terminal check would log next).
TEST_F(ColorDecision, SetIdProcessMessage) {
    if (geteuid() != 0) GTEST_SKIP() << "changing the effective group id needs root";
    // The message comes from the child process of the exit test, so its pid is matched by pattern
    // rather than built with pid_prefix.
    const std::string pid_re = "^[0-9]+: termcolors: ";
    // Runs in a child process, so the changed group id does not affect other tests. An effective
    // group id that differs from the real one makes the process look set-id. Exit code 3 means the
    // preparation failed, 2 that the privilege bit is not set, and 0 that it is.
    auto init_as_set_id = [](const char* mask) {
        setenv("TERMINAL_COLORS_DEBUG", mask, 1);
        if (setegid(65534) != 0) std::_Exit(3);
        int fds[2];
        if (pipe(fds) != 0) std::_Exit(3);
        dup2(fds[1], STDOUT_FILENO);
        color_ctl_init("quillet", COLOR_MODE_NEVER);
        // Leaving this way skips destructors and exit handlers, so the child does not remove the
        // temporary tree that its parent still uses.
        std::_Exit(color_debug_mask & COLOR_DEBUG_NOADDR ? 0 : 2);
    };
    // The anchors at both ends matter because the pattern could otherwise match just a part of the
    // output; with them the message has to be the whole of it.
    EXPECT_EXIT(init_as_set_id("8"), ::testing::ExitedWithCode(0),
                pid_re + "don't print memory addresses \\(SUID executable\\)\\.\n$");
    // A mask of zero, whether given as "0" or coming from a word that is no number, yields neither
    // the bit nor the message.
    EXPECT_EXIT(init_as_set_id("0"), ::testing::ExitedWithCode(2), "^$");
    EXPECT_EXIT(init_as_set_id("none"), ::testing::ExitedWithCode(2), "^$");
}

TEST_F(ColorDecision, DumpWithModeAlways) {
    debug.set("4");
    // Mask 4 makes the initialisation itself write the dump, so no separate call is needed here.
    std::string out = capture_std_out([] { color_ctl_init("quillet", COLOR_MODE_ALWAYS); });
    EXPECT_EQ(out,
              "Colors:\n"
              "\tutilname = 'quillet'\n"
              "\ttermname = '(null)'\n"
              "\tscheme file = '(null)'\n"
              "\tmode = always\n"
              "\thas_colors = 1\n"
              "\tdisabled = 0\n"
              "\tconfigured = 0\n"
              "\tcs configured = 0\n"
              "\n"
              "\tscore disable = 0\n"
              "\tscore enable = 0\n"
              "\tscore scheme = 0\n"
              "\n"
              "\n");
}

TEST_F(ColorDecision, DumpAfterTheScan) {
    tree.mkdir("terminal-colors.d");
    tree.file("terminal-colors.d/disable");
    tree.file("terminal-colors.d/quillet@xterm.scheme");
    debug.set("4");
    testing::internal::CaptureStderr();
    {
        stdout_on_pty pty;
        ASSERT_TRUE(pty.ok());
        color_ctl_init("quillet", COLOR_MODE_UNDEF);
    }
    testing::internal::GetCapturedStderr();
    // The dump written during initialisation went to the pseudo-terminal, so the state is dumped
    // once more into the capture.
    std::string out = capture_std_out([] { color_ctl_dump(); });
    // The plain "disable" file scores 1 against 0 for enable, which makes the mode never; the
    // scheme file matches both utility and terminal and scores 31.
    EXPECT_EQ(out, "Colors:\n"
                   "\tutilname = 'quillet'\n"
                   "\ttermname = 'xterm'\n"
                   "\tscheme file = '" +
                       tree.path("terminal-colors.d/quillet@xterm.scheme") +
                       "'\n"
                       "\tmode = never\n"
                       "\thas_colors = 0\n"
                       "\tdisabled = 0\n"
                       "\tconfigured = 1\n"
                       "\tcs configured = 0\n"
                       "\n"
                       "\tscore disable = 1\n"
                       "\tscore enable = 0\n"
                       "\tscore scheme = 31\n"
                       "\n"
                       "\n");
}

TEST_F(ColorDecision, ReleaseClearsTheState) {
    color_ctl.utilname = "quillet";
    color_ctl.termname = "xterm";
    color_ctl.scheme_file = "/x/quillet.scheme";
    color_ctl.mode = COLOR_MODE_NEVER;
    color_ctl.has_colors = true;
    color_ctl.configured = true;
    color_ctl.scores[0] = 1;
    color_ctl.scores[2] = 31;
    color_debug_mask = COLOR_DEBUG_SCHEME;
    testing::internal::CaptureStderr();
    color_ctl_release();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), pid_prefix("SCHEME") + "free scheme\n");
    EXPECT_EQ(color_ctl.utilname, nullptr);
    EXPECT_EQ(color_ctl.termname, nullptr);
    EXPECT_FALSE(color_ctl.scheme_file);
    EXPECT_EQ(color_ctl.mode, COLOR_MODE_UNDEF);
    // Scores are not negative, so a sum of 0 means that all three were cleared.
    EXPECT_EQ(color_ctl.scores[0] + color_ctl.scores[1] + color_ctl.scores[2], 0);
    // These two flags survive the release, so a full reset needs reset_state.
    EXPECT_TRUE(color_ctl.has_colors && color_ctl.configured);
}

TEST(ColorDebug, LinePrefix) {
    testing::internal::CaptureStderr();
    color_debug("CONF", "x=%d", 5);
    color_debug("SCHEME", "%s", "y");
    char expected[128];
    int pid = static_cast<int>(getpid());
    // The padding is written out here instead of using pid_prefix, so the format is checked
    // independently of the helper that other tests rely on.
    std::snprintf(expected, sizeof expected, "%d: termcolors:     CONF: x=5\n%d: termcolors:   SCHEME: y\n", pid, pid);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
}

}  // namespace
