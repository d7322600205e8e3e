#!/usr/bin/env python3
"""Writes the built page as one zip: every file of the page and a README, in
one folder, for players to open from disk and for anyone to put on a static
host.

The same files give the same bytes wherever and whenever it runs: entries in
sorted order, every one dated alike and with the same permissions, nothing
taken from the file system but the contents.

    write_archive.py @archive.args [--root <page>] [--output <zip>]

The build writes archive.args, one argument a line; later arguments win.
"""
import argparse
import datetime
import os
import pathlib
import zipfile

# Already compressed: deflating them again gains nothing.
STORED = {'.png'}


def main():
    parser = argparse.ArgumentParser(fromfile_prefix_chars='@', description=__doc__.split('\n\n')[0])
    parser.add_argument('--root', required=True, type=pathlib.Path, help='the built page')
    parser.add_argument('--list', required=True, type=pathlib.Path, help='its files, one a line')
    parser.add_argument('--readme', required=True, type=pathlib.Path, help='README.txt to put beside them')
    parser.add_argument('--folder', required=True, help='the folder everything is in')
    parser.add_argument('--date', required=True, type=datetime.datetime.fromisoformat,
                        help='the date of every entry, ISO 8601')
    parser.add_argument('--output', required=True, type=pathlib.Path)
    args = parser.parse_args()

    names = {line.strip() for line in args.list.read_text(encoding='utf-8').splitlines() if line.strip()}
    entries = {f'{args.folder}/{name}': args.root / name for name in names}
    entries[f'{args.folder}/README.txt'] = args.readme
    # A zip cannot date anything before 1980.
    date = max(args.date, datetime.datetime(1980, 1, 1))
    stamp = (date.year, date.month, date.day, date.hour, date.minute, date.second)

    partial = args.output.with_name(args.output.name + '.part')
    with zipfile.ZipFile(partial, 'w') as archive:
        for name in sorted(entries):
            info = zipfile.ZipInfo(name, date_time=stamp)
            info.create_system = 3  # Unix, so that the permissions below are read
            info.external_attr = 0o100644 << 16
            info.compress_type = zipfile.ZIP_STORED if pathlib.PurePath(name).suffix in STORED else zipfile.ZIP_DEFLATED
            archive.writestr(info, entries[name].read_bytes(), compresslevel=9)
    os.replace(partial, args.output)


if __name__ == '__main__':
    main()
