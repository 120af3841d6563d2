#!/usr/bin/env python3
"""Benchmark results as data.

keep RUNS OUT --lscpu T --compiler T --flags T --commit T
    gathers the Google Benchmark JSON files of RUNS (one per program, as
    written by --benchmark_out) into OUT with the machine and the build.
table RESULTS README
    writes the table of every results file of RESULTS into README, between
    its begin and end marks.
"""
import argparse
import datetime
import json
import pathlib
import sys

BEGIN = "<!-- results: begin (scripts/bench_results.py writes this part) -->"
END = "<!-- results: end -->"

# Fields of a benchmark entry that are not its counters.
NOT_COUNTERS = {
    "name", "family_index", "per_family_instance_index", "run_name", "run_type",
    "repetitions", "repetition_index", "threads", "iterations", "real_time",
    "cpu_time", "time_unit", "aggregate_name", "aggregate_unit", "label",
    "error_occurred", "error_message",
}


def keep(args):
    programs = {}
    for path in sorted(pathlib.Path(args.runs).glob("*.json")):
        run = json.loads(path.read_text())
        # The file is committed: the program by its name, not by where it was built.
        context = run["context"]
        context["executable"] = pathlib.Path(context["executable"]).name
        context.pop("host_name", None)
        programs[path.stem] = run
    if not programs:
        sys.exit(f"no benchmark results in {args.runs}")
    result = {
        "taken": datetime.datetime.now(datetime.timezone.utc).isoformat(timespec="seconds"),
        "build": {"compiler": args.compiler, "flags": args.flags, "commit": args.commit},
        "lscpu": args.lscpu.splitlines(),
        "programs": programs,
    }
    out = pathlib.Path(args.out)
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(json.dumps(result, indent=1) + "\n")


def number(value):
    if value >= 100:
        return f"{value:,.0f}"
    return f"{value:.3g}"


def counters_of(entry):
    return ", ".join(f"{key} {number(value)}" for key, value in entry.items()
                     if key not in NOT_COUNTERS and isinstance(value, (int, float)))


def shown(entry):
    if entry.get("run_type") == "aggregate":
        return entry.get("aggregate_name") == "median"
    return not entry.get("error_occurred")


def program_table(name, run):
    context = run["context"]
    loads = ", ".join(f"{load:.1f}" for load in context.get("load_avg", []))
    lines = [f"`{name}` (load average {loads or 'unknown'} at the start)", "",
             "| benchmark | wall time | CPU time | counters |", "| --- | --- | --- | --- |"]
    for entry in filter(shown, run["benchmarks"]):
        unit = entry["time_unit"]
        wall, cpu = (f"{number(entry[key])} {unit}" for key in ("real_time", "cpu_time"))
        lines.append(f"| {entry['name']} | {wall} | {cpu} | {counters_of(entry)} |")
    return lines + [""]


def machine_section(path):
    result = json.loads(path.read_text())
    model = next((line.split(":", 1)[1].strip() for line in result["lscpu"]
                  if line.startswith("Model name:")), "unknown processor")
    build = result["build"]
    lines = [f"### {path.stem}", "",
             f"{model}; taken {result['taken']} at commit {build['commit']};",
             f"{build['compiler']}, flags `{build['flags']}`.", ""]
    for name, run in result["programs"].items():
        lines += program_table(name, run)
    return lines


def table(args):
    readme = pathlib.Path(args.readme)
    text = readme.read_text()
    if BEGIN not in text or END not in text:
        sys.exit(f"{readme} has no results marks")
    sections = []
    for path in sorted(pathlib.Path(args.results).glob("*.json")):
        sections += machine_section(path)
    head, rest = text.split(BEGIN, 1)
    tail = rest.split(END, 1)[1]
    readme.write_text(head + BEGIN + "\n\n" + "\n".join(sections) + END + tail)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    kept = commands.add_parser("keep")
    kept.add_argument("runs")
    kept.add_argument("out")
    for option in ("--lscpu", "--compiler", "--flags", "--commit"):
        kept.add_argument(option, required=True)
    shown_table = commands.add_parser("table")
    shown_table.add_argument("results")
    shown_table.add_argument("readme")
    args = parser.parse_args()
    keep(args) if args.command == "keep" else table(args)


if __name__ == "__main__":
    main()
