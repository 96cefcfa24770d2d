"""Reads the markdown tables of the design's companion documents."""


def table_rows(lines, heading):
    """The data rows of the first markdown table after the line `heading`, as lists of stripped cells.

    The table's first row is its header and is left out, as is the separator row under it."""
    start = lines.index(heading)
    rows, seen_header = [], False
    for line in lines[start + 1:]:
        if line.startswith("|"):
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if set("".join(cells)) <= set("-: "):
                continue
            if seen_header:
                rows.append(cells)
            seen_header = True
        elif seen_header:
            break
    return rows
