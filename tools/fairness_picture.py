#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Rulvane developers
# SPDX-License-Identifier: MIT
"""The fairness picture: how often each total of 3d6, 1d20 + 5 and 2d100
came in a million of the program's seeded draws, against the flat line
every total should follow, with each roll's chi-square beside it. It prints
the figures it draws, a line a roll, as docs/fairness.md gives them.

    fairness_picture.py TOTALS OUT.png    (TOTALS is the rulvane-totals program)

The picture is the same, byte for byte, on every run with one matplotlib.
"""

import math
import subprocess
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

SEED = 20261215
DRAWS = 1000000


def chi_square_p(chi2, df):
    """The chance of a chi-square at least this large with df degrees of
    freedom: the regularised upper incomplete gamma function Q(df/2, chi2/2)."""
    a, x = df / 2, chi2 / 2
    if x < a + 1:  # the series for P, then Q = 1 - P
        term = total = 1 / a
        n = a
        while term > total * 1e-15:
            n += 1
            term *= x / n
            total += term
        return 1 - total * math.exp(-x + a * math.log(x) - math.lgamma(a))
    # Lentz's continued fraction for Q
    tiny = 1e-300
    b = x + 1 - a
    c, d = 1 / tiny, 1 / b
    h = d
    for i in range(1, 1000):
        an = -i * (i - a)
        b += 2
        d = an * d + b
        d = 1 / (d if abs(d) > tiny else tiny)
        c = b + an / c
        c = c if abs(c) > tiny else tiny
        h *= d * c
        if abs(d * c - 1) < 1e-15:
            break
    return math.exp(-x + a * math.log(x) - math.lgamma(a)) * h


def main():
    totals, out = sys.argv[1:3]
    lines = subprocess.run([totals, str(SEED), str(DRAWS)], capture_output=True, text=True, check=True).stdout
    rolls = {}
    for line in lines.splitlines():
        name, total, count = line.split()
        rolls.setdefault(name, []).append((int(total), int(count)))

    plt.rcParams.update({"font.family": "DejaVu Sans", "font.size": 9})
    figure, axes = plt.subplots(1, len(rolls), figsize=(11, 3.6), dpi=100)
    for ax, (name, counts) in zip(axes, rolls.items()):
        expected = DRAWS / len(counts)
        chi2 = sum((c - expected) ** 2 / expected for _, c in counts)
        df = len(counts) - 1
        p = chi_square_p(chi2, df)
        print("%s: %d totals, chi-square %.1f with %d degrees of freedom, p = %.2f" % (name, len(counts), chi2, df, p))
        xs = [t for t, _ in counts]
        ax.bar(xs, [c for _, c in counts], width=0.8 if len(xs) < 40 else 1.0, color="#4a7ab0")
        ax.axhline(expected, color="#c41820", linewidth=1.2)
        ax.set_title("%s, each total 1 in %d\nchi-square %.1f, %d d.f., p = %.2f"
                     % (name.replace("+", " + "), len(counts), chi2, df, p))
        ax.set_xlabel("total")
        ax.xaxis.get_major_locator().set_params(integer=True)
        ax.set_ylim(0, expected * 1.25)
    axes[0].set_ylabel("times in %s draws" % format(DRAWS, ","))
    figure.tight_layout()
    figure.savefig(out, metadata={"Software": None})


if __name__ == "__main__":
    main()
