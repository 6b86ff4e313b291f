// Placeholder until rendering lands.
#include "dump/render.h"

void render_block(dump_ctl&, const unsigned char*) {}
void print_end_line(dump_ctl&) {}
