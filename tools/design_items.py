#!/usr/bin/env python3
"""Counts the items held along the design's walkthrough.

Plays the ledger of docs/design-items.md (or of the file named as the only argument): every row takes and
uses items in the design's order. Checks that each item is taken once, used at most once and never used
before it is taken, and that no step holds more than the bar's ten slots. Prints the count after each step,
each chapter's peak, and the size of the Last Room's greedy fill. Exits 1 on any problem.
"""
import pathlib
import sys

from design_tables import table_rows

SLOTS = 10


def names(cell):
    return [n.strip() for n in cell.split(",") if n.strip()]


def play(rows, include_optional, problems, show):
    """Plays the ledger; returns each chapter's peak. Optional rows are skipped unless asked for."""
    held, taken, used, peaks = [], set(), set(), {}
    for chapter, step, takes, uses in rows:
        if "optional" in chapter and not include_optional:
            continue
        for item in names(uses):
            if item not in held:
                problems.append(f"{step}: uses {item}, which is not held")
            elif item in used:
                problems.append(f"{step}: uses {item} a second time")
            else:
                held.remove(item)
                used.add(item)
        for item in names(takes):
            if item in taken:
                problems.append(f"{step}: takes {item} a second time")
            taken.add(item)
            held.append(item)
        if len(held) > SLOTS:
            problems.append(f"{step}: {len(held)} items held, more than {SLOTS} slots")
        key = chapter.split()[0]
        peaks[key] = max(peaks.get(key, 0), len(held))
        if show:
            print(f"chapter {key}  {step:<32} [{len(held)}] {', '.join(held)}")
    return peaks


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    path = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "docs" / "design-items.md"
    lines = path.read_text(encoding="utf-8").splitlines()
    rows = table_rows(lines, "# Items held along the walkthrough")
    problems = []
    peaks = play(rows, False, problems, show=True)
    with_optional = play(rows, True, [], show=False)
    for chapter in sorted(peaks):
        print(f"chapter {chapter}: peak {peaks[chapter]} in the design's order, "
              f"{with_optional[chapter]} with the optional steps")
    greedy = [row[0] for row in table_rows(lines, "## Greedy fill of the Last Room")]
    print(f"Last Room greedy fill: {len(greedy)} items ({', '.join(greedy)})")
    if len(greedy) > SLOTS:
        problems.append(f"the greedy fill holds {len(greedy)} items, more than {SLOTS}")
    for line in problems:
        print("FAIL", line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
