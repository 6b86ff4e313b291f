// SPDX-License-Identifier: MIT
#pragma once
// Exit handler: flushes and checks standard output (the writer of output.h)
// and standard error; a failed write turns the exit status into 1.
void close_output_check();
