#!/usr/bin/env python3
"""Writes src/catalogues/loadout_lists_data.cpp: the built-in weapon loadout lists and the table that
selects a list for each aircraft class code.

The catalogue below fixes which class codes share a list and how many items each list has. The items
come from the simulator's loadouts.tsv (every class with its loadout identifiers in the order the
simulator registers them), looked up under the first code of each entry:

- a list as long as the simulator's is taken whole;
- where the simulator registers more loadouts than the list holds, the list keeps "default", the first
  identifiers in the simulator's order and "none";
- the lists under FIXED are the program's own and are written as they stand;
- an identifier the simulator registers twice for a class stands twice in its list too (ME_410B has "M5"
  twice): every item is one the simulator knows for that class.

A list the simulator has too few identifiers for is an error: no identifier is made up. The build does
not run this script; its output is committed.

Run:  python3 tools/make_loadout_lists.py <path of loadouts.tsv>
"""

import os
import sys

OUTPUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "catalogues",
                      "loadout_lists_data.cpp")
COLUMNS = 110


class Ace:
    """An ace variant, written as its constant of shell/ace_variants.h."""

    def __init__(self, name):
        self.name = name


# Display names of the plane lists that head an entry, and the simulator class that holds their loadouts.
SIMULATOR_CLASS = {"P_40C": "P_40SUKAISVOLOCHC"}

# Lists kept as the program has them, whatever the simulator's file holds for the class.
FIXED = {
    "N1K2JA": ["default", "1x400dt", "2x60", "4x60", "2x100", "4x100", "2x250", "empty"],
    "SEAFIRE245": ["default", "1x500", "2x250", "2x250_1x500", "2x250dt30", "2x250dt45", "2x250dt90",
                   "1x30dt", "1x45dt", "1x90dt", "none"],
    "MOSQUITO16": ["default", "TiRedND", "TiGreenND", "TiBlueND", "TiYellowND", "TiOrangeND", "TiPinkND",
                   "TiRed", "TiGreen", "TiBlue", "TiYellow", "TiOrang", "TiPink", "4x250ND", "6x250ND",
                   "4x500ND", "6x500ND", "1xhc4000ND", "4x250", "6x250", "4x500", "6x500", "1xhc4000",
                   "none"],
    "HurricaneMkIId": ["default", "VickersS40mmHE", "none"],
}

# (class codes that select the list, number of items), in lookup order.
CATALOGUE = [
    (["A_20C"], 20),
    (["A_20G"], 17),
    (["BEAU21"], 6),
    (["BEAU10"], 15),
    (["CR_42"], 6),
    (["DXXI_DK"], 3),
    (["F2A_B339"], 3),
    (["F4F3", "F4F4", "F4F_FM2"], 5),
    (["F4U1A", "F4UCORSAIR1", "F4UCORSAIR2"], 10),
    (["F4U1C"], 42),
    (["F4U1D", "F4UCORSAIR4"], 46),
    (["F6F3", "F6F5"], 31),
    (["HurricaneMkIIb"], 4),
    (["HurricaneMkIId"], 3),
    (["I_153_M62", "I_153P"], 9),
    (["I_15BIS", "I_15BIS_SKIS"], 6),
    (["I_16TYPE5", "I_16TYPE5_SKIS"], 5),
    (["I_16TYPE5_SPB"], 3),
    (["I_16TYPE6", "I_16TYPE6_SKIS"], 6),
    (["I_16TYPE18"], 5),
    (["I_16TYPE24"], 7),
    (["I_16TYPE24DRONE"], 3),
    (["I_185M82A"], 5),
    (["IL_10"], 15),
    (["IL_2_1940Early"], 10),
    (["IL_2_1940Late"], 17),
    (["IL_2_1941Early"], 22),
    (["IL_2_1941Late"], 18),
    (["IL_2MEarly"], 29),
    (["IL_2MLate"], 33),
    (["IL_2T"], 3),
    (["IL_2Type3"], 25),
    (["IL_2Type3M"], 22),
    (["LAGG_3SERIES4"], 5),
    (["LAGG_3SERIES29"], 6),
    (["LAGG_3SERIES35"], 5),
    (["LAGG_3SERIES66"], 4),
    (["LA_5", "LA_5F", "LA_5FN", "LA_7", "LA_7B20", "LA_7R", Ace("LA_7KOJEDUB")], 5),
    (["MIG_3EARLY", "MIG_3UD", Ace("MIG_3POKRYSHKIN")], 7),
    (["MIG_3UB"], 3),
    (["MOSQUITO6"], 7),
    (["MOSQUITO4"], 4),
    (["MOSQUITO16"], 24),
    (["P_11C"], 3),
    (["P_38J"], 10),
    (["P_38L", "P_38LLate"], 10),
    (["P_39D1"], 4),
    (["P_39D2"], 5),
    (["P_39N"], 4),
    (["P_39Q1", "P_39Q10", Ace("P_39NPOKRYSHKIN"), Ace("P_39Q15RECHKALOV")], 3),
    (["P_40E", "P_40M"], 5),
    (["P_40C", "TomahawkMkIIb"], 5),
    (["P_40EM105"], 4),
    (["P_47D10"], 8),
    (["P_47D22", "P_47D27", "P_47D"], 14),
    (["P_51B", "P_51C", "P_51CM", "P_51D5NT", "P_51D20NA"], 6),
    (["P_63C"], 31),
    (["SBD3", "SBD5"], 10),
    (["SEAFIRE245", "SEAFIRE250", "SPITFIRE5C2FB", "SPITFIRE5C2LF", "SPITFIRE5C2LFCLP", "SPITFIRE8CLPFB",
      "SPITFIRE8FB"], 11),
    (["SPITFIRE9C", "SPITFIRE9CCLP", "SPITFIRE9E", "SPITFIRE9ECLP", "SPITFIRE9EHF", "SPITFIRE925LBS"], 11),
    (["SPITFIRE12", "SPITFIRE14C", "SPITFIRELF14E"], 7),
    (["TB_3_4M_17", "TB_3_4M_34R"], 19),
    (["TB_3_4M_34R_SPB"], 6),
    (["YAK_1", "YAK_1B"], 4),
    (["YAK_7A", "YAK_7B", "YAK_7BPF"], 3),
    (["YAK_9B"], 7),
    (["YAK_9M"], 3),
    (["A6M2", "A6M2_21", "A6M3", "A6M5", "A6M5A"], 5),
    (["A6M2N", "J2M5"], 3),
    (["A6M5B"], 6),
    (["A6M5C", "A6M7_62", "A6M7_63"], 6),
    (["AR_234B2"], 9),
    (["AVIA_B534"], 4),
    (["B5N2"], 9),
    (["B6N2"], 9),
    (["BF_109E4B"], 4),
    (["BF_109E7"], 5),
    (["BF_109G2"], 7),
    (["BF_109G6", "BF_109G6Late", "BF_109G6AS", Ace("BF_109G6GRAF"), Ace("BF_109G6HARTMANN"),
      Ace("BF_109G6HEPPES"), Ace("BF_109G6KOVACS"), Ace("BF_109G6MOLNAR")], 11),
    (["BF_109G10", Ace("BF_109G10FABIAN")], 4),
    (["BF_109G14"], 7),
    (["BF_109K4", "BF_109K4C3"], 7),
    (["BF_109Z"], 5),
    (["DO_335A0", "DO_335V13"], 10),
    (["DXXI_SARJA3_EARLY", "DXXI_SARJA3_LATE"], 3),
    (["FW_190A3"], 11),
    (["FW_190A4"], 16),
    (["FW_190A5", "FW_190A5165ATA", "FW_190A6"], 19),
    (["FW_190A8", "FW_190A9"], 7),
    (["FW_190F8"], 10),
    (["HE_111H2"], 4),
    (["HE_111H6"], 5),
    (["HE_LERCHE3"], 3),
    (["IAR_81A", "IAR_81C"], 4),
    (["KI_100_IKO", "KI_43_II", "KI_43_IIKAI", "KI_61_IKO", "KI_61_IHEI", "KI_61_IOTSU"], 3),
    (["JU_87B2"], 9),
    (["JU_87D3"], 7),
    (["JU_87D5"], 16),
    (["KI_27_KO", "KI_27_OTSU"], 3),
    (["KI_84_IA", "KI_84_IB", "KI_84_IC"], 5),
    (["ME_262A1A", "ME_262HGII", Ace("ME_262A1ANOWOTNY")], 3),
    (["ME_262A2A"], 4),
    (["ME_410A"], 17),
    (["ME_410B"], 37),
    (["ME_410D"], 56),
    (["SM79i"], 9),
    (["TA_152C"], 4),
    (["TA_183"], 4),
    (["A5M4"], 3),
    (["B_17D"], 5),
    (["B_17E", "B_17F", "B_17G"], 4),
    (["B_24J100"], 3),
    (["B_25C25"], 9),
    (["B_25G1", "B_25H1"], 17),
    (["B_25J1"], 13),
    (["B_29"], 20),
    (["C_47"], 4),
    (["D3A1"], 5),
    (["IL_4_IL4"], 14),
    (["IL_4_DB3B", "IL_4_DB3M", "IL_4_DB3F"], 13),
    (["IL_4_DB3T"], 3),
    (["LetovS_328"], 14),
    (["L2D"], 3),
    (["LI_2"], 4),
    (["MBR_2AM34"], 7),
    (["PBN1"], 4),
    (["PE_2SERIES1", "PE_2SERIES84", "PE_2SERIES110", "PE_2SERIES359"], 9),
    (["PE_3SERIES1"], 4),
    (["PE_3BIS"], 5),
    (["PE_8"], 9),
    (["R_10"], 3),
    (["SB_2M100A"], 5),
    (["SB_2M103"], 7),
    (["SU_2"], 8),
    (["TBF1"], 11),
    (["TBM3", "TBF1C", "TBM3AVENGER3"], 19),
    (["TEMPEST5"], 5),
    (["TU_2S"], 29),
    (["U_2VS"], 8),
    (["AR_196A3"], 3),
    (["BF_110C4B"], 4),
    (["BF_110G2"], 36),
    (["BLENHEIM1", "BLENHEIM4"], 4),
    (["FW_189A2"], 3),
    (["FW_200C3U4"], 23),
    (["G4M1_11"], 15),
    (["H8K1"], 5),
    (["HS_129B2"], 8),
    (["JU_52_3MG4E", "JU_52_3MG5E"], 3),
    (["JU_88A4"], 9),
    (["KI_21_I"], 7),
    (["KI_21_II"], 7),
    (["MC_200_7FB"], 4),
    (["ME_210CA1"], 7),
    (["ME_323"], 3),
    (["N1K1J", "N1K1JA"], 5),
    (["N1K2JA"], 8),
    (["RE_2000"], 4),
]


def read_reference(path):
    loadouts = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            fields = line.rstrip("\n").split("\t")
            loadouts[fields[0]] = fields[1:]
    return loadouts


def items_of(key, count, reference, notes):
    if key in FIXED:
        items = FIXED[key]
    else:
        simulator_class = SIMULATOR_CLASS.get(key, key)
        known = reference.get(simulator_class)
        if known is None:
            sys.exit(f"{simulator_class}: the simulator registers no loadouts for this class")
        if known[0] != "default" or known[-1] != "none":
            sys.exit(f"{simulator_class}: the simulator's list does not run from default to none")
        if len(known) < count:
            sys.exit(f"{simulator_class}: the simulator registers {len(known)} items, the list needs {count}")
        items = known[:count - 1] + ["none"]
        if len(known) > count:
            notes.append(f"{key}: {count} of the simulator's {len(known)} items, dropped "
                         + ", ".join(known[count - 1:-1]))
    if len(items) != count:
        sys.exit(f"{key}: {len(items)} items for a list of {count}")
    if key in FIXED and len(set(items)) != len(items):
        sys.exit(f"{key}: an item stands twice")
    return items


def quoted(text):
    if '"' in text or "\\" in text:
        sys.exit(f"unexpected character in {text!r}")
    return f'"{text}"'


def quoted_line(text):
    """The text and its line feed as a string literal."""
    return quoted(text)[:-1] + '\\n"'


def packed(pieces, indent="    ", separator=","):
    """The pieces joined by ", " (or the separator and a blank) in lines of at most COLUMNS characters, each
    line ending in the separator."""
    lines, line = [], ""
    for piece in pieces:
        candidate = f"{line} {piece}{separator}" if line else f"{indent}{piece}{separator}"
        if line and len(candidate) > COLUMNS:
            lines.append(line)
            candidate = f"{indent}{piece}{separator}"
        line = candidate
    if line:
        lines.append(line)
    return lines


def code_text(code):
    return f"ace::{code.name}" if isinstance(code, Ace) else quoted(code)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    reference = read_reference(sys.argv[1])
    notes = []
    out = [
        "// The built-in loadout lists and the table that selects one for each class code. Written by",
        "// tools/make_loadout_lists.py from the simulator's registered loadouts; run it again rather than",
        "// editing by hand.",
        "",
        '#include "catalogues/loadout_lists.h"',
        "",
        "#include <iterator>",
        "",
        '#include "shell/ace_variants.h"',
        "",
        "namespace sortiva {",
        "namespace {",
        "namespace loadouts {",
        "",
        "// clang-format off",
        "// Each list is one text, every loadout ended by a line feed (read through core::TableLines).",
        'constexpr char Bare[] = "default\\n" "none\\n";',
    ]
    for codes, count in CATALOGUE:
        key = codes[0]
        out.append(f"constexpr char {key}[] =")
        out += packed([quoted_line(item) for item in items_of(key, count, reference, notes)], separator="")
        out[-1] += ";"
    keys = ["Bare"] + [codes[0] for codes, _ in CATALOGUE]
    if len(keys) > 256:
        sys.exit("more lists than a byte can index")
    out += [
        "// clang-format on",
        "",
        "}  // namespace loadouts",
        "",
        "// Every list by its index, which the selection rows hold in place of a pointer to it.",
        "// clang-format off",
        "constexpr LoadoutList lists[] = {",
    ]
    out += packed([f"loadouts::{key}" for key in keys])
    out += [
        "};",
        "",
        "// The index of a list in lists.",
        "consteval std::uint8_t list(const char* text) {",
        "    return core::TableLinesIndex(lists, text);",
        "}",
        "",
        "constexpr LoadoutSelection selectionTable[] = {",
    ]
    for codes, _ in CATALOGUE:
        out += packed([f"{{{code_text(code)}, list(loadouts::{codes[0]})}}" for code in codes])
    out += [
        "};",
        "// clang-format on",
        "",
        "}  // namespace",
        "",
        "LoadoutList LoadoutListAt(std::uint8_t index) {",
        "    return index < std::size(lists) ? lists[index] : loadouts::Bare;",
        "}",
        "",
        "std::span<const LoadoutSelection> LoadoutSelectionTable() {",
        "    return selectionTable;",
        "}",
        "",
        "LoadoutList BareLoadoutList() {",
        "    return loadouts::Bare;",
        "}",
        "",
        "}  // namespace sortiva",
    ]
    with open(OUTPUT, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")
    for note in notes:
        print(note, file=sys.stderr)


if __name__ == "__main__":
    main()
