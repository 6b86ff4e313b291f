// Placeholder: skips specifiers as with colors off.
#include "dump/color_spec.h"

#include <cstdlib>

#include "lib/messages.h"

size_t parse_color_spec(print_unit&, const std::string& text, size_t pos) {
    size_t close = text.rfind(']');
    if (close == std::string::npos || close < pos) errx(EXIT_FAILURE, _("bad conversion character %%%s"), "_L");
    return close + 1;
}
