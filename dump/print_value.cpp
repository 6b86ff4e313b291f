// Placeholder until value printing lands.
#include "dump/print_value.h"

void print_value(dump_ctl&, print_unit&, const unsigned char*, size_t, bool) {}
