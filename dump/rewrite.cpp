// Placeholder until sizing and rewriting land.
#include "dump/rewrite.h"

void size_formats(dump_ctl& ctl) { ctl.block_size = 0; }
void rewrite_formats(dump_ctl&) {}
