// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

// Writes the program's stream of draws to standard output for outside test
// suites: each draw's 24 bits, packed into three bytes, most significant
// first, until the reader closes the pipe.
//
//   rulvane-draws            seeded from the time of day, as the program is
//   rulvane-draws SEED       seeded with SEED, a decimal number

#include "roller/rangeroll.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main(int argc, char *argv[])
{
    std::uint64_t seed = 0;
    if (argc == 1) {
        seed = rulvane::SeedFromTimeOfDay(rulvane::SecondsSinceMidnight());
    } else if (argc == 2) {
        char *end = nullptr;
        seed = std::strtoull(argv[1], &end, 10);
        if (!*argv[1] || *end) {
            std::fprintf(stderr, "rulvane-draws: the seed must be a decimal number, not \"%s\"\n", argv[1]);
            return 2;
        }
    } else {
        std::fprintf(stderr, "usage: rulvane-draws [SEED]\n");
        return 2;
    }

    std::signal(SIGPIPE, SIG_IGN); // a closed pipe shows as a failed write
    rulvane::DrawEngine engine(seed);
    unsigned char buffer[3 * 4096];
    for (;;) {
        for (std::size_t i = 0; i < sizeof buffer; i += 3) {
            const std::uint32_t bits = engine.nextBits() >> 8; // the bits a draw keeps
            buffer[i] = static_cast<unsigned char>(bits >> 16);
            buffer[i + 1] = static_cast<unsigned char>(bits >> 8);
            buffer[i + 2] = static_cast<unsigned char>(bits);
        }
        for (std::size_t done = 0; done < sizeof buffer;) {
            const ssize_t written = write(STDOUT_FILENO, buffer + done, sizeof buffer - done);
            if (written <= 0)
                return 0;
            done += std::size_t(written);
        }
    }
}
