"""How the road generators write a section's point lines as C++ data."""


def point_lines_array(name, lines):
    """The point lines of one section as one character array, each line ended by CR LF, as the mission
    file holds them, so that the program takes them as they stand. The lines are one literal, not a table
    of pointers: the program file keeps them as they stand, and the loader has nothing to fix up in them
    when the program starts."""
    if not lines:
        return [f'constexpr char {name}[] = "";']
    out = [f"constexpr char {name}[] ="]
    out.extend(f'    "{line}\\r\\n"' for line in lines)
    out[-1] += ";"
    return out
