#!/usr/bin/env python3
"""The reference for the recording benchmark: reads a recording with the csv
module and computes the whole-recording summary the report gives (row figures,
their maxima and means, per channel samples, errors, min, max, mean). Prints it
as JSON so that the benchmark can check both computed the same numbers."""
import csv
import json
import math
import re
import sys

READING = re.compile(r"^[+-]\d{4}\.\d$")


def main(path):
    rows = 0
    fig_rows = 0
    sum_means = 0.0
    sum_ranges = 0.0
    range_max = sigma_max = nu_max = None
    samples = [0] * 16
    errors = [0] * 16
    sums = [0] * 16
    mins = [None] * 16
    maxs = [None] * 16
    with open(path, newline="", encoding="cp1252") as f:
        reader = csv.reader(f)
        in_rows = False
        for fields in reader:
            if not in_rows:
                in_rows = bool(fields) and fields[0].startswith("TIME [sec]")
                continue
            if not fields or fields[0].startswith("ORA FINE"):
                continue
            if len(fields) < 18:
                continue
            rows += 1
            values = []
            for c in range(16):
                cell = fields[c + 2]
                if READING.match(cell):
                    tenths = int(cell[0] + cell[1:5] + cell[6])
                    values.append((tenths, c))
                    samples[c] += 1
                    sums[c] += tenths
                    mins[c] = tenths if mins[c] is None else min(mins[c], tenths)
                    maxs[c] = tenths if maxs[c] is None else max(maxs[c], tenths)
                elif cell != "OFF":
                    errors[c] += 1
            n = len(values)
            if n == 0:
                continue
            fig_rows += 1
            total = sum(v for v, _ in values)
            mean = total / (10 * n)
            lo = min(v for v, _ in values)
            hi = max(v for v, _ in values)
            rng = (hi - lo) / 10
            sigma = math.sqrt(sum((v / 10 - mean) ** 2 for v, _ in values) / (n - 1)) if n > 1 else 0.0
            sum_means += mean
            sum_ranges += rng
            range_max = rng if range_max is None else max(range_max, rng)
            sigma_max = sigma if sigma_max is None else max(sigma_max, sigma)
            if total != 0:
                nu = 100 * rng / (2 * abs(mean))
                nu_max = nu if nu_max is None else max(nu_max, nu)
    out = {
        "rows": rows,
        "mean": sum_means / fig_rows if fig_rows else None,
        "range_max": range_max,
        "range_mean": sum_ranges / fig_rows if fig_rows else None,
        "sigma_max": sigma_max,
        "nonuniformity_pct_max": nu_max,
        "channel_means": [sums[c] / (10 * samples[c]) if samples[c] else None for c in range(16)],
        "samples": samples,
        "errors": errors,
        "min": [m / 10 if m is not None else None for m in mins],
        "max": [m / 10 if m is not None else None for m in maxs],
    }
    json.dump(out, sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1])
