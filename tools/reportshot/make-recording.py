#!/usr/bin/env python3
"""Writes a plausible one-hour qualification run into a program folder, as the
program records it: twelve thermocouples (configuration FORNO_A) heating a
wafer from 25 °C to 150 °C with their own lag and offset, a pass every 0.5 s,
a little noise, and one channel failing for a few passes. Deterministic.

usage: make-recording.py PROGRAM_FOLDER   (prints the recording's path)"""
import math
import os
import random
import sys

PLACES = [1, 2, 3, 5, 7, 9, 12, 14, 16, 21, 25, 40]  # map places of TC01..TC12
PASSES = 7200  # one hour at 0.5 s


def reading(v):
    return "%s%06.1f" % ("-" if v < 0 else "+", abs(v))


def main(folder):
    rnd = random.Random(14)
    logs = os.path.join(folder, "dati", "logfiles")
    configs = os.path.join(folder, "dati", "configs")
    os.makedirs(logs, exist_ok=True)
    os.makedirs(configs, exist_ok=True)
    with open(os.path.join(configs, "FORNO_A.cfg"), "w", newline="") as f:
        f.write("TC_TYPE=K\r\nTC_COUNT=12\r\n")
        for n in range(1, 17):
            f.write("%02d=%d\r\n" % (n, PLACES[n - 1] if n <= 12 else 0))
    lines = ["DATA,[12 12 2026]", "ORA INIZIO,[10.15.00]", "OPERATORE,[M. ROSSI]",
             "APPARECCHIATURA,[Piastra HP-3]", "CONFIGURAZIONE,[FORNO_A]", "CAMPIONAMENTO,[500 msec.]", "",
             "TIME [sec],," + "".join("[TC%02d \xb0C]," % c for c in range(1, 17))]
    lag = [70 + 9 * ((c * 7) % 5) for c in range(12)]       # s, time constant
    offset = [0.08 * ((c * 5) % 9 - 4) for c in range(12)]  # °C at the plateau
    for i in range(PASSES):
        t = i * 0.5
        cells = []
        for c in range(12):
            v = 150 + offset[c] - (150 + offset[c] - 25) * math.exp(-t / lag[c]) + rnd.choice((-0.1, 0, 0, 0.1))
            if c == 6 and 2400 <= i < 2406:
                cells.append("COMMERR1")
            else:
                cells.append(reading(round(v, 1)))
        cells += ["OFF"] * 4
        lines.append("+%s,,%s," % (("%g" % t), ",".join(cells)))
    lines += ["", "ORA FINE,[11.15.00]"]
    path = os.path.join(logs, "SY_261212_101500.csv")
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))
    print(path)


if __name__ == "__main__":
    main(sys.argv[1])
