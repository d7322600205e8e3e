#!/usr/bin/python3
"""Writes the page's bold face: DejaVu Sans Bold narrowed to 90 % of its width,
as the window draws its bold captions where the system has no Tahoma (Wine's
bold Tahoma draws its Cyrillic letters torn apart).

    narrow_bold.py <DejaVuSans-Bold.ttf> <output.ttf>

Outlines, advances, kerning and mark positions are narrowed alike, so the face
sets text exactly as the original does at 90 % width. Only the letters the
page writes in bold are kept (Latin and Cyrillic with their punctuation), and
no hinting, which no longer fits the narrowed outlines. The family is renamed:
the fonts' licence asks a changed font not to go by the original's names. The
same source gives the same bytes: the source's dates are kept.

Runs on Debian's python3 with python3-fonttools.
"""
import sys

from fontTools import subset
from fontTools.misc.fixedTools import otRound
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import otTables
from fontTools.ttLib.ttVisitor import TTVisitor

# QFont::setStretch(90) in ui/fonts.cpp.
WIDTH = 0.9

FAMILY = 'Mertsalin Narrow'
STYLE = 'Bold'
FULL_NAME = f'{FAMILY} {STYLE}'
POSTSCRIPT_NAME = 'MertsalinNarrow-Bold'

# What the page sets in bold: names, numbers and captions in Russian, and the
# Latin letters and signs around them. Anything else falls back to the next
# face of the page's list.
UNICODES = [
    *range(0x20, 0x7F),      # Basic Latin
    *range(0xA0, 0x100),     # Latin-1: no-break space, guillemets, degree
    *range(0x400, 0x530),    # Cyrillic and its supplement
    *range(0x2010, 0x2050),  # dashes, quotes, ellipsis
    0x2116,                  # numero sign
    0x20BD,                  # rouble sign
]


def narrow(value):
    return otRound(value * WIDTH)


class Narrowing(TTVisitor):
    """Narrows every horizontal position and distance of the layout tables."""


@Narrowing.register_attrs((
    (otTables.ValueRecord, ('XAdvance', 'XPlacement')),  # kerning
    (otTables.Anchor, ('XCoordinate',)),                 # marks
    (otTables.CaretValue, ('Coordinate',)),              # ligature carets
))
def visit(visitor, obj, attr, value):
    setattr(obj, attr, narrow(value))


def narrow_glyphs(font):
    """Every outline redrawn at the new width, compound glyphs decomposed: a
    component's own offset and its base glyph would otherwise both be
    narrowed."""
    glyph_set = font.getGlyphSet()
    glyf = font['glyf']
    hmtx = font['hmtx']
    narrowed = {}
    for name in font.getGlyphOrder():
        recording = DecomposingRecordingPen(glyph_set)
        glyph_set[name].draw(recording)
        pen = TTGlyphPen(None)
        recording.replay(TransformPen(pen, (WIDTH, 0, 0, 1, 0, 0)))
        narrowed[name] = pen.glyph()
    for name, glyph in narrowed.items():
        glyf[name] = glyph
        glyph.recalcBounds(glyf)
        advance, _ = hmtx[name]
        hmtx[name] = (narrow(advance), glyph.xMin if glyph.numberOfContours else 0)


def narrow_kerning(font):
    if 'kern' in font:
        for table in font['kern'].kernTables:
            for pair, value in table.kernTable.items():
                table.kernTable[pair] = narrow(value)
    visitor = Narrowing()
    for tag in ('GPOS', 'GDEF'):
        if tag in font:
            visitor.visit(font[tag])


def narrow_metrics(font):
    os2 = font['OS/2']
    for attr in ('ySubscriptXSize', 'ySubscriptXOffset', 'ySuperscriptXSize', 'ySuperscriptXOffset'):
        setattr(os2, attr, narrow(getattr(os2, attr)))
    os2.recalcAvgCharWidth(font)
    # Semi-condensed (87.5 %), the nearest of the OS/2 table's widths.
    os2.usWidthClass = 4


def rename(font):
    name = font['name']
    version = name.getDebugName(5)
    for record in name.names:
        replacement = {
            1: FAMILY, 2: STYLE, 3: f'{FULL_NAME}; {version}', 4: FULL_NAME,
            6: POSTSCRIPT_NAME, 16: FAMILY, 17: STYLE,
        }.get(record.nameID)
        if replacement is not None:
            record.string = replacement
    name.setName(f'DejaVu Sans Bold at {WIDTH:.0%} width, for the bold captions of the Mertsalin page.',
                 10, 3, 1, 0x409)


def main():
    source, output = sys.argv[1:]
    font = TTFont(source, recalcTimestamp=False)

    options = subset.Options()
    options.hinting = False
    options.name_IDs = ['*']           # the copyright and the licence stay
    options.name_legacy = False
    options.notdef_outline = True
    options.glyph_names = False
    options.drop_tables += ['FFTM']    # the original's build dates
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=UNICODES)
    subsetter.subset(font)

    narrow_glyphs(font)
    narrow_kerning(font)
    narrow_metrics(font)
    rename(font)
    font.save(output)


if __name__ == '__main__':
    main()
