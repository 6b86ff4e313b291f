// Placeholder until the parser lands.
#include "dump/parse.h"

void add_format(dump_ctl& ctl, const char*) { ctl.specs.emplace_back(); }
void add_format_file(dump_ctl&, const char*) {}
