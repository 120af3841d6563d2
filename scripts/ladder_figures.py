#!/usr/bin/env python3
"""The second ladder's agreement and invariance figures from the rating
tool's output (scripts/ladder-figures.sh runs both): one line per puzzle,
the puzzle, then "ER EP ED solved hardest" in tenths for the puzzle and,
for the bank, for its relabelled, transposed and permuted forms."""

import argparse
import collections


def tenths(text):
    return round(float(text) * 10)


def ratings(path):
    """Each puzzle's ratings: a list of (er, ep, ed, solved, hardest)."""
    rows = []
    with open(path) as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            forms = []
            for form in fields[1:]:
                er, ep, ed, solved, hardest = form.split(" ")
                forms.append((int(er), int(ep), int(ed), solved == "1", hardest))
            rows.append((fields[0], forms))
    return rows


def published(path, columns):
    """The published figures of each puzzle, by puzzle; lines without them
    are left out."""
    known = {}
    with open(path) as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            values = [fields[c] if c < len(fields) else "" for c in columns]
            if all(values):
                known[fields[0][:81]] = [tenths(v) for v in values]
    return known


def share(part, whole):
    return f"{100.0 * part / whole:.1f}%" if whole else "-"


def band_of(er):
    return (er // 5) * 5


def referee_ratings(path):
    """The referee's ER of each puzzle in tenths, from serate's lines
    "puzzle ER EP ED time" (tab-separated; ER 0.0: it could not rate)."""
    known = {}
    with open(path) as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 2 and fields[1]:
                known[fields[0][:81]] = tenths(fields[1])
    return known


class BankBand:
    """One band's counts: the ladder against the published ER and, where
    the referee rated the puzzle, the referee against both."""

    def __init__(self):
        self.n = self.equal = self.near = self.stuck = 0
        self.refereed = self.referee_equal = self.referee_near = self.ladder_as_referee = 0

    def add(self, er, solved, want, referee):
        self.n += 1
        self.equal += solved and er == want
        self.near += solved and abs(er - want) <= 2
        self.stuck += not solved
        if referee is None:
            return
        self.refereed += 1
        # An ER of 0 is the referee's "could not rate": it agrees with no one.
        self.referee_equal += referee > 0 and referee == want
        self.referee_near += referee > 0 and abs(referee - want) <= 2
        self.ladder_as_referee += referee > 0 and solved and er == referee

    def row(self, name, with_referee):
        cells = [name, str(self.n), share(self.equal, self.n), share(self.near, self.n), str(self.stuck)]
        if with_referee:
            cells += [share(self.referee_equal, self.refereed), share(self.referee_near, self.refereed),
                      share(self.ladder_as_referee, self.refereed)]
        return "| " + " | ".join(cells) + " |"


def bank_figures(rows, known, referee, out):
    bands = collections.defaultdict(BankBand)
    for puzzle, forms in rows:
        if puzzle not in known:
            continue
        er, _, _, solved, _ = forms[0]
        want = known[puzzle][0]
        for key in (band_of(want), "all"):
            bands[key].add(er, solved, want, referee.get(puzzle) if referee is not None else None)
    with_referee = referee is not None
    out.append("ER against the published ER (stuck puzzles count as disagreeing)")
    if with_referee:
        out.append("and the referee's (serate's) ER against the published ER and the ladder's")
    out.append("")
    header = "| published ER | puzzles | ER equal | within 0.2 | stuck |"
    rule = "| --- | ---: | ---: | ---: | ---: |"
    if with_referee:
        header += " referee equal | referee within 0.2 | ladder equal to referee |"
        rule += " ---: | ---: | ---: |"
    out += [header, rule]
    for key in sorted(k for k in bands if k != "all") + ["all"]:
        name = "all" if key == "all" else f"{key / 10:.1f}-{(key + 4) / 10:.1f}"
        out.append(bands[key].row(name, with_referee))
    out.append("")
    if with_referee:
        everyone = bands["all"]
        unrated = sum(1 for p, _ in rows if p in known and referee.get(p) == 0)
        out.append(f"The referee's columns are over the {everyone.refereed} of those {everyone.n} puzzles its ratings"
                   f" hold; it could not rate {unrated} of them (they count as disagreeing).")
        out.append("")


def invariance_figures(rows, out):
    names = ["digits relabelled", "transposed", "bands and rows permuted"]
    same_er = [0, 0, 0]
    same_all = [0, 0, 0]
    every_er = every_all = 0
    stuck = [0, 0, 0]
    for _, forms in rows:
        base = forms[0][:4]
        er_kept = [f[0] == base[0] and f[3] == base[3] for f in forms[1:]]
        all_kept = [f[:4] == base for f in forms[1:]]
        for i in range(3):
            same_er[i] += er_kept[i]
            same_all[i] += all_kept[i]
            stuck[i] += not forms[i + 1][3]
        every_er += all(er_kept)
        every_all += all(all_kept)
    n = len(rows)
    out.append(f"Invariance on the bank ({n} puzzles): the same rating for the transformed puzzle")
    out.append("")
    out.append("| transform | same ER | same ER, EP and ED | transformed stuck |")
    out.append("| --- | ---: | ---: | ---: |")
    for i, name in enumerate(names):
        out.append(f"| {name} | {share(same_er[i], n)} | {share(same_all[i], n)} | {stuck[i]} |")
    out.append(f"| all three | {share(every_er, n)} | {share(every_all, n)} | |")
    out.append("")


def form_text(form):
    er, ep, ed, solved, hardest = form
    return f"{er} {ep} {ed} {int(solved)} {hardest}"


def write_misses(rows, path):
    """The puzzles whose rating a transform changes, with every form's."""
    with open(path, "w") as f:
        f.write("# puzzle, then ER EP ED solved hardest of the puzzle, relabelled, transposed, permuted (tenths)\n")
        for puzzle, forms in rows:
            if any(form[:4] != forms[0][:4] for form in forms[1:]):
                f.write(puzzle + "\t" + "\t".join(form_text(form) for form in forms) + "\n")


def forum_figures(rows, known, out):
    rated = [(forms[0], known[p]) for p, forms in rows if p in known]
    n = len(rated)
    stuck = sum(not r[3] for r, _ in rated)
    out.append(f"forum_hardest_1106_rated.txt: {len(rows)} puzzles, {n} with published ER, EP and ED;"
               f" the ladder leaves {stuck} of those {n} stuck"
               f" ({sum(not forms[0][3] for _, forms in rows)} of all {len(rows)})")
    out.append("")
    # ER holds once the path is through, EP once it has placed a digit, ED
    # once it has made a step; a figure the stuck path never reached counts
    # as disagreeing.
    reached_by = [lambda r: r[3], lambda r: r[3] or r[1] > 0, lambda r: r[2] > 0]
    out.append("| figure | equal | within 0.3 | not reached |")
    out.append("| --- | ---: | ---: | ---: |")
    for i, name in enumerate(["ER", "EP", "ED"]):
        decided = [(r, w) for r, w in rated if reached_by[i](r)]
        equal = sum(r[i] == w[i] for r, w in decided)
        near = sum(abs(r[i] - w[i]) <= 3 for r, w in decided)
        out.append(f"| {name} | {share(equal, n)} | {share(near, n)} | {n - len(decided)} |")
    out.append("")
    reached = collections.Counter(r[0] for r, _ in rated if not r[3])
    if reached:
        out.append("Where the stuck puzzles stop: the hardest step made before (ER so far, puzzles): "
                   + ", ".join(f"{er / 10:.1f} {count}" for er, count in sorted(reached.items())))
        out.append("")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bank", required=True)
    parser.add_argument("--bank-published", required=True)
    parser.add_argument("--bank-referee", help="the referee's (serate's) ratings of the bank, as its rate.sh writes them")
    parser.add_argument("--forum", required=True)
    parser.add_argument("--forum-published", required=True)
    parser.add_argument("--stride", type=int, default=1)
    parser.add_argument("--note", default="")
    parser.add_argument("--misses", help="file for the puzzles a transform rates otherwise")
    args = parser.parse_args()
    bank = ratings(args.bank)
    out = ["# The second ladder's SE ratings against the published ones, and under transforms",
           "",
           "Written by scripts/ladder-figures.sh" + (f" (every {args.stride}th puzzle)" if args.stride > 1 else "")
           + f"; {args.note}.",
           f"tests/data/sudoku_exchange_by_se.txt: {len(bank)} puzzles rated.",
           ""]
    referee = referee_ratings(args.bank_referee) if args.bank_referee else None
    bank_figures(bank, published(args.bank_published, [1]), referee, out)
    invariance_figures(bank, out)
    if args.misses:
        write_misses(bank, args.misses)
    forum_figures(ratings(args.forum), published(args.forum_published, [5, 6, 7]), out)
    print("\n".join(out))


if __name__ == "__main__":
    main()
