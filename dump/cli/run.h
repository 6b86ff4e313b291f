// SPDX-License-Identifier: MIT
#pragma once
// The whole run: options, model, display, end-of-data line. Returns the exit status.
int dump_main(int argc, char** argv);
