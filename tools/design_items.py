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


def parse_rules(rows):
    """Item rules by room: {room: {item: (taken_after, held_needed, used_when, not_used, use)}}."""
    rooms = {}
    for item, room, after, when, use in rows:
        needs_used = [n for n in names(after) if not n.endswith("*") and not n.startswith("(")]
        needs_held = [n[:-1] for n in names(after) if n.endswith("*")]
        product_of = after.startswith("(")
        when_used = [n for n in names(when) if not n.startswith("!")]
        when_not = [n[1:] for n in names(when) if n.startswith("!")]
        rooms.setdefault(room, {})[item] = {
            "after": needs_used, "held": needs_held, "product": product_of, "carried": after == "carried",
            "when": when_used, "unless": when_not, "use": use,
        }
    return rooms


def search(rules):
    """Every order of play in one room: the most items held at once, and whether a full bar can always free a
    slot by a use that needs no free slot. A state is (held, taken, used), all frozensets."""
    carried = frozenset(i for i, r in rules.items() if r["carried"])
    start = (carried, carried, frozenset())
    seen, todo, most, stuck = {start}, [start], len(carried), []
    while todo:
        held, taken, used = todo.pop()
        most = max(most, len(held))
        moves, frees = [], False
        for item, r in rules.items():
            if item not in taken and not r["product"] and not r["carried"] and set(r["after"]) <= used \
                    and set(r["held"]) <= taken and len(held) < SLOTS:
                moves.append((held | {item}, taken | {item}, used))
            if item in held and set(r["when"]) <= used and not set(r["unless"]) & used:
                use = r["use"]
                if use == "frees":
                    moves.append((held - {item}, taken, used | {item}))
                    frees = True
                elif use == "returns":
                    moves.append((held - {item}, taken - {item}, used))
                    frees = True
                elif use.startswith("exchange ") and len(held) < SLOTS:
                    product = use[len("exchange "):]
                    moves.append((held - {item} | {product}, taken | {product}, used | {item}))
        if len(held) == SLOTS and not frees:
            stuck.append(sorted(held))
        for state in moves:
            if state not in seen:
                seen.add(state)
                todo.append(state)
    return most, len(seen), stuck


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
    for room, rules in parse_rules(table_rows(lines, "## Item rules")).items():
        most, states, stuck = search(rules)
        print(f"{room}: at most {most} items held in any order of play ({states} states searched)"
              + (f"; a full bar can always free a slot" if most == SLOTS and not stuck else ""))
        for held in stuck[:3]:
            problems.append(f"{room}: a full bar with no use that frees a slot: {', '.join(held)}")
    greedy = [row[0] for row in table_rows(lines, "## Greedy fill of the Last Room")]
    print(f"Last Room greedy fill: {len(greedy)} items ({', '.join(greedy)})")
    if len(greedy) > SLOTS:
        problems.append(f"the greedy fill holds {len(greedy)} items, more than {SLOTS}")
    for line in problems:
        print("FAIL", line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
