// SPDX-License-Identifier: MIT
#include "dump/cli/run.h"

// Hands the arguments to dump_main and returns its exit status.
int main(int argc, char** argv) { return dump_main(argc, argv); }
