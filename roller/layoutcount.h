// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

// What laying out text has cost so far: the lines and characters that every
// fitting label has laid out, fitting and painting. For the tests and the
// benchmarks, which measure a fit by it; the program never asks.
namespace rulvane::layoutcount {

int lines();
qsizetype characters();

} // namespace rulvane::layoutcount
