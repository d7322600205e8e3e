#!/usr/bin/env python3
"""Writes the C++ source of the built-in rules from rules/game.toml, so that
the programs carry the game's numbers without reading a file. The rules are
checked fully by the programs' own reader, which the tests hold against this
output; here only their shape is taken.

    embed.py game.toml builtin_rules.cpp
"""
import sys
import tomllib

GUILDS = ("no_guild", "other_guild", "tax_exempt_guild")
LAWS = ("law_not_in_force", "law_in_force")  # by the law's number: 0 not in force, 1 in force


def text(s):
    # A C++ string literal of the UTF-8 bytes: octal escapes, which take at
    # most three digits, for everything but printable ASCII.
    out = []
    for b in s.encode("utf-8"):
        out.append(chr(b) if 0x20 <= b < 0x7F and b not in (0x22, 0x5C, 0x3F) else "\\%03o" % b)
    return '"' + "".join(out) + '"'


def exact(x):
    # A double exactly as read: the hexadecimal literal of its bits.
    return float(x).hex()


def main(source, target):
    with open(source, "rb") as f:
        r = tomllib.load(f)
    rate = r["crystal_rate"]
    lines = [
        "// Written by the build from rules/game.toml: edit the numbers there.",
        '#include "model/rules.h"',
        "",
        "namespace model {",
        "",
        "const Rules& BuiltInRules() {",
        "  static const Rules rules{",
        f"      .Name = {text(r['name'])},",
        f"      .Date = {text(str(r['date']))},",
        "      .Pendants = {",
    ]
    for p in r["pendant"]:
        lines.append(f"          {{{p['BasicPrice']}, {p['OverPrice']}, {text(p['name'])}, "
                     f"{p['LastLevel']}, {p['Overlevel']}}},")
    lines += [
        "      },",
        "      .ZKTable = {" + ", ".join(str(v) for v in rate["farm_groups"]) + "},",
        f"      .ZKDivisor = {rate['divisor']},",
        f"      .CrystRateFactor = {exact(rate['factor'])},",
        f"      .LowestPricedGroup = {rate['lowest_priced_group']},",
        f"      .GuildFarmGroup = {r['guild_farm_group']},",
        f"      .ResaleStep = {{{r['resale_step']['numerator']}, {r['resale_step']['denominator']}}},",
        f"      .ShopShare = {{{r['shop_share']['numerator']}, {r['shop_share']['denominator']}}},",
        "      .Tax = {{",
    ]
    for law in LAWS:
        lines.append("          {{")
        for guild in GUILDS:
            cells = ", ".join(f"{{{exact(c['rate'])}, {text(c['caption'])}}}" for c in r["tax"][law][guild])
            lines.append(f"              {{{{{cells}}}}},")
        lines.append("          }},")
    lines += ["      }},", "  };", "  return rules;", "}", "", "}  // namespace model", ""]
    with open(target, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main(*sys.argv[1:])
