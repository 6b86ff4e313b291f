// SPDX-License-Identifier: MIT
#pragma once
// Message conventions: fatal errors and warnings go through <err.h>
// (err, errx, warn, warnx), prefixed with the short invocation name.
// Translatable texts are looked up through _().
#include <err.h>
#include <libintl.h>

#define _(text) gettext(text)
