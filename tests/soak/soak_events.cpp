/*
 * Turns a seed into a fixed list of user actions, and an action back into a line of text for a
 * report. MakeScript owns the one random generator and hands it down through PointIn, RandomText
 * and Pick, so the order of the draws is part of the result: a draw added, dropped or moved
 * changes what follows it for an old seed. No widget is touched here; the controls come in as
 * named rectangles. Describe draws nothing, so calling it does not disturb a script.
 */
#include "soak_events.h"

#include <QKeySequence>
#include <QRect>
#include <array>

namespace soak {

namespace {

// Gives 0 to n - 1, both ends included, so n must be at least 1. The standard fixes the output of
// mt19937_64 but not that of uniform_int_distribution, so a seed is sure to repeat its script only
// with the same standard library.
int Pick(std::mt19937_64& rng, int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

// The size is spelled out: a key removed without lowering the 20 would leave a 0 at the end, which
// Pick could still draw.
const std::array<int, 20> kKeys = {Qt::Key_0,         Qt::Key_1,      Qt::Key_5,     Qt::Key_9,
                                   Qt::Key_A,         Qt::Key_Z,      Qt::Key_Q,     Qt::Key_Tab,
                                   Qt::Key_Backtab,   Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
                                   Qt::Key_Backspace, Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Space,
                                   Qt::Key_Delete,    Qt::Key_Home,   Qt::Key_End,   Qt::Key_F4};

// An empty rectangle counts as one pixel, so QRect() gives (0,0). With left 10 and width 5, x runs
// from 10 to 14. The braces fix the order of the two draws, x before y.
QPoint PointIn(std::mt19937_64& rng, const QRect& r) {
  return {r.left() + Pick(rng, std::max(1, r.width())), r.top() + Pick(rng, std::max(1, r.height()))};
}

}  // namespace

QString RandomText(std::mt19937_64& rng) {
  static const std::array<const char16_t*, 30> kSamples = {u"",
                                                           u" ",
                                                           u"   ",
                                                           u"0",
                                                           u"1",
                                                           u"4",
                                                           u"10",
                                                           u"11",
                                                           u"79",
                                                           u"80",
                                                           u"96",
                                                           u"100",
                                                           u"101",
                                                           u"-0",
                                                           u"+5",
                                                           u"-3",
                                                           u" 12",
                                                           u"12 ",
                                                           u"1 000",
                                                           u"4 647 758",
                                                           u"9999999",
                                                           u"10000000",
                                                           u"2147483648",
                                                           u"-2147483649",
                                                           u"9223372036854775807",
                                                           u"-9223372036854775808",
                                                           u"99999999999999999999",
                                                           u"\uFF14\uFF12",
                                                           u"\u0664\u0662",
                                                           u"abc"};
  // Half of the texts are samples, a quarter are plain numbers and a quarter are random code
  // units.
  switch (Pick(rng, 4)) {
    case 0:
    case 1:
      // A sample is read up to its terminating NUL, so none of them can contain one; a NUL comes
      // only from the random branch below.
      return QString::fromStdU16String(kSamples[static_cast<std::size_t>(Pick(rng, kSamples.size()))]);
    case 2:
      return QString::number(std::uniform_int_distribution<long long>(-5, 150)(rng));
    default: {
      // Random code units from a few planes of trouble.
      static const std::array<std::pair<char16_t, char16_t>, 7> kRanges = {{{u'0', u'9'},
                                                                            {u' ', u'~'},
                                                                            {0x0000, 0x001F},
                                                                            {0x0400, 0x045F},
                                                                            {0xD800, 0xDFFF},
                                                                            {0xFF10, 0xFF19},
                                                                            {0x2000, 0x206F}}};
      QString text;
      // 0 to 11 code units, so an empty text can come from here too.
      const int length = Pick(rng, 12);
      for (int i = 0; i < length; ++i) {
        // The range is drawn before the unit, so the ten digits come up as often as the 2048
        // surrogates.
        const auto [lo, hi] = kRanges[static_cast<std::size_t>(Pick(rng, kRanges.size()))];
        // The + 1 makes the last unit reachable: for '0' to '9' it gives 10 offsets, 0 to 9.
        // Surrogates are drawn singly, with nothing to pair them.
        text += QChar(static_cast<char16_t>(lo + Pick(rng, hi - lo + 1)));
      }
      return text;
    }
  }
}

// With the same seed, spots and window, a smaller count gives the beginning of the longer script,
// since count only ends the loop and sizes the vector. The order of the spots matters as well,
// because they are picked by index.
Script MakeScript(std::uint64_t seed, std::size_t count, const std::vector<Spot>& spots, QSize window) {
  std::mt19937_64 rng(seed);
  Script script;
  script.startAnswer = QString::number(std::uniform_int_distribution<int>(4, 79)(rng));
  // The first spot of that name wins; an unknown name gives an empty rectangle, which PointIn
  // turns into (0,0).
  const auto spotNamed = [&](const QString& name) {
    for (const auto& s : spots)
      if (s.name == name) return s.rect;
    return QRect();
  };
  const QRect whole(QPoint(0, 0), window);
  script.events.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    Event e;
    const int roll = Pick(rng, 100);
    // The limits are running totals out of 100: rolls 62 to 79 give Key, a share of 18. Changing
    // one share means moving the limits after it.
    e.kind = roll < 38   ? Kind::Click
             : roll < 48 ? Kind::DoubleClick
             : roll < 54 ? Kind::RightClick
             : roll < 62 ? Kind::Wheel
             : roll < 80 ? Kind::Key
             : roll < 88 ? Kind::Paste
             : roll < 93 ? Kind::OpenPendantList
             : roll < 97 ? Kind::OpenCopyMenu
                         : Kind::OpenCurrencyList;
    // Most clicks land on a control, shown or not; the rest anywhere.
    const QRect area = Pick(rng, 10) < 7 && !spots.empty()
                           ? spots[static_cast<std::size_t>(Pick(rng, spots.size()))].rect
                           : whole;
    // Clipping keeps the point inside the window when a control reaches over its edge. A control
    // wholly outside leaves an empty rectangle and so the point (0,0).
    e.at = PointIn(rng, area.intersected(whole));
    // Replaces the point drawn just above, whose draws are spent all the same.
    if (e.kind == Kind::Wheel) e.at = PointIn(rng, spotNamed(QStringLiteral("seLevel")));
    // From here on the fields are filled whatever the kind is, so a value in an event does not
    // mean that its kind uses it.
    e.key = kKeys[static_cast<std::size_t>(Pick(rng, kKeys.size()))];
    e.modifiers = Pick(rng, 10) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
    // One to three steps in either direction, never 0.
    e.delta = (Pick(rng, 2) ? 1 : -1) * (1 + Pick(rng, 3));
    // Play uses this as an unchecked index into its six label names, so the 6 has to change
    // together with that table.
    e.target = Pick(rng, 6);
    e.text = RandomText(rng);
    const int answer = Pick(rng, 10);
    e.answer = answer < 7 ? Answer::Text : answer < 9 ? Answer::Cancel : Answer::NotShown;
    e.answerText = RandomText(rng);
    // The cast relies on Close having three values numbered from 0.
    e.close = static_cast<Close>(Pick(rng, 3));
    // Not fitted to any list; CloseOnePopup takes it modulo the number of rows.
    e.item = Pick(rng, 40);
    script.events.push_back(e);
  }
  return script;
}

namespace {

QString Quote(const QString& text) {
  QString out;
  for (const QChar c : text)
    out += c.isPrint() && c.unicode() < 0x7F
               ? QString(c)
               : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
  return u'"' + out + u'"';
}

}  // namespace

// Tells the dialog answer and the way of closing for every kind, as what would happen, since the
// event alone does not show whether a dialog or list will come up.
QString Describe(const Event& e) {
  QString what;
  const QString at = QStringLiteral("(%1,%2)").arg(e.at.x()).arg(e.at.y());
  switch (e.kind) {
    case Kind::Click:
      what = QStringLiteral("click at ") + at;
      break;
    case Kind::DoubleClick:
      what = QStringLiteral("double click at ") + at;
      break;
    case Kind::RightClick:
      what = QStringLiteral("right click at ") + at;
      break;
    case Kind::Wheel:
      what = QStringLiteral("wheel %1 at %2").arg(e.delta).arg(at);
      break;
    case Kind::Key:
      what = QStringLiteral("key ") + QKeySequence(e.key | e.modifiers).toString();
      break;
    case Kind::Paste:
      // Joined with +, so a "%1" inside the random text is not taken for a place marker.
      what = QStringLiteral("paste ") + Quote(e.text) + QStringLiteral(" into the price");
      break;
    case Kind::OpenPendantList:
      what = QStringLiteral("open the pendant list");
      break;
    case Kind::OpenCopyMenu:
      what = QStringLiteral("open the copy menu on price label %1").arg(e.target);
      break;
    case Kind::OpenCurrencyList:
      what = QStringLiteral("open the currency list");
      break;
  }
  what += QStringLiteral("; a dialog would get ");
  what += e.answer == Answer::Text     ? Quote(e.answerText)
          : e.answer == Answer::Cancel ? QStringLiteral("Cancel")
                                       : QStringLiteral("no dialog shown");
  what += QStringLiteral("; a list or menu left open closes by ");
  what += e.close == Close::Choose   ? QStringLiteral("choosing row %1").arg(e.item)
          : e.close == Close::Escape ? QStringLiteral("Escape")
                                     : QStringLiteral("a click outside");
  return what;
}

}  // namespace soak
