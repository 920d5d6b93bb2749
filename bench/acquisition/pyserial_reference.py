#!/usr/bin/env python3
"""The reference for bench_acquisition: the recording loop a user would write
with pyserial instead of Calorvue. It sleeps to each cycle's deadline, polls
board 1 and board 2 ("#01" and "#02" with a CR), reads each answer up to its CR
with a timeout, and appends a row to a CSV file that is flushed and synced, as
Calorvue's own recording is. It times itself the way the benchmark times the
program's cycle: lateness is the first command's write minus its deadline, the
poll runs from that write to the CR of board 2's answer. Figures go to standard
output as "key value" lines; lateness_ms.txt and poll_ms.txt in --dir hold one
cycle a line.
"""
import argparse
import math
import os
import sys
import time

import serial

BAUD = 19200
ANSWER_TIMEOUT_S = 1.0
LATE_COUNT_MS = 5.0  # cycles counted as clearly late, as for the program


def summarize(values):
    """Min, median (mean of the middle two for an even count), nearest-rank p99, max."""
    v = sorted(values)
    n = len(v)
    if n == 0:
        return {"n": 0, "min": 0.0, "median": 0.0, "p99": 0.0, "max": 0.0}
    median = v[n // 2] if n % 2 else (v[n // 2 - 1] + v[n // 2]) / 2
    rank = max(math.ceil(0.99 * n), 1)
    return {"n": n, "min": v[0], "median": median, "p99": v[rank - 1], "max": v[-1]}


def poll(port, board):
    port.write(b"#0%d\r" % board)
    answer = port.read_until(b"\r")
    if not answer.endswith(b"\r"):
        raise RuntimeError("board %d did not answer within %.1f s" % (board, ANSWER_TIMEOUT_S))
    return answer[:-1].decode("ascii", "replace")


def run(args):
    port = serial.Serial(args.port, BAUD, timeout=ANSWER_TIMEOUT_S)
    port.reset_input_buffer()
    port.write(b"#FF\r")  # is the instrument there at all?
    if not port.read_until(b"\r").startswith(b">FF"):
        raise RuntimeError("instrument not found on " + args.port)

    lateness_ms, poll_ms = [], []
    period_ns = int(args.period * 1e9)
    rows = 0
    with open(os.path.join(args.dir, "reference.csv"), "w", encoding="ascii") as csv:
        cpu0, start = time.process_time(), time.monotonic_ns()
        for cycle in range(1, args.cycles + 1):
            deadline = start + cycle * period_ns
            wait = deadline - time.monotonic_ns()
            if wait > 0:
                time.sleep(wait / 1e9)
            sent = time.monotonic_ns()
            lateness_ms.append((sent - deadline) / 1e6)
            answers = [poll(port, 1), poll(port, 2)]
            poll_ms.append((time.monotonic_ns() - sent) / 1e6)
            csv.write("+%.1f,%s\n" % ((deadline - start) / 1e9, ",".join(answers)))
            csv.flush()
            os.fsync(csv.fileno())
            rows += 1
        wall_s = (time.monotonic_ns() - start) / 1e9
        cpu_s = time.process_time() - cpu0
    port.close()

    for name, values in (("lateness_ms.txt", lateness_ms), ("poll_ms.txt", poll_ms)):
        with open(os.path.join(args.dir, name), "w", encoding="ascii") as out:
            out.writelines("%g\n" % v for v in values)
    late, pl = summarize(lateness_ms), summarize(poll_ms)
    print("cycles %d\nrows %d\ncpu_s %.6f\nwall_s %.6f" % (args.cycles, rows, cpu_s, wall_s))
    print("late_min %.4f\nlate_n %d\nlate_median %.4f\nlate_p99 %.4f\nlate_max %.4f"
          % (late["min"], late["n"], late["median"], late["p99"], late["max"]))
    print("poll_n %d\npoll_median %.4f\npoll_p99 %.4f\npoll_max %.4f"
          % (pl["n"], pl["median"], pl["p99"], pl["max"]))
    print("late_over_target %d" % sum(1 for v in lateness_ms if v > LATE_COUNT_MS))
    print("early_cycles %d" % sum(1 for v in lateness_ms if v < 0))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", required=True, help="the serial device (termodisco-sim's link)")
    parser.add_argument("--dir", required=True, help="folder for the CSV file and the series")
    parser.add_argument("--cycles", type=int, default=200)
    parser.add_argument("--period", type=float, default=0.5, help="seconds")
    args = parser.parse_args()
    try:
        run(args)
    except (RuntimeError, serial.SerialException, OSError) as e:
        print("failure %s" % e)
        sys.stdout.flush()
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
