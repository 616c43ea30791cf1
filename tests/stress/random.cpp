/*
 * Builds a text for an input field or dialog from the driver's Random, so a seed gives the same
 * texts. One draw of six picks the kind: two of six take a fixed list of awkward inputs, one a
 * long digit run, one letters and signs, and two a plausible number of any size below about 1e9.
 */
#include "random.h"

#include <QStringList>

namespace stress {

QString RandomText(Random &random)
{
    // Built once; the order of the entries fixes which one a given draw picks, so changing the
    // list changes what a seed replays.
    static const QStringList hostile = {
        QString(), QStringLiteral("abc"), QStringLiteral("1e400"), QStringLiteral("-1e400"),
        QStringLiteral("1e-400"), QStringLiteral("-0"), QStringLiteral("NaN"), QStringLiteral("nan"),
        QStringLiteral("inf"), QStringLiteral("-inf"), QStringLiteral("Infinity"),
        QStringLiteral("99999999999999999999"), QStringLiteral("-99999999999999999999"),
        QStringLiteral("0.000000000000000000000000000000000000000000001"), QStringLiteral("0,5"),
        QStringLiteral("1,5e3"), QStringLiteral("1e308"), QStringLiteral("-1e308"), QStringLiteral("2e-308"),
        QStringLiteral("4.9e-324"), QStringLiteral("0"), QStringLiteral("-5"), QStringLiteral("100000"),
        QStringLiteral("100001"), QStringLiteral("1000000000"), QStringLiteral("   "), QStringLiteral("\t1 5"),
        QStringLiteral("1d3"), QStringLiteral("1E+"), QStringLiteral("."), QStringLiteral("-"),
        QStringLiteral("+"), QStringLiteral("e5"), QStringLiteral("0x10"), QStringLiteral("--1"),
        QStringLiteral("1..2"), QStringLiteral(".5"), QStringLiteral("-.25"),
        QString::fromUtf8("\u0661\u0662\u0663"),       // Arabic-Indic digits
        QString::fromUtf8("\u06f4\u06f5.\u06f6"),      // Persian digits
        QString::fromUtf8("\uff11\uff12\uff13"),       // full-width digits
        QString::fromUtf8("\u0967\u0968"),             // Devanagari digits
        QString::fromUtf8("\xf0\x9f\x98\x80"),         // an emoji
        QString::fromUtf8("3\xf0\x9f\xa7\xaa" "5"),    // digits around an emoji
        QString::fromUtf8("\xc2\xbd"),                 // one half
        QString::fromUtf8("\xe2\x88\x92" "2"),         // a true minus sign
    };
    // Below(6) gives 0 to 5: 0 and 1, a third of the draws, pick from the list, 2 a digit run, 3
    // letters, and 4 and 5 fall to the default number case.
    switch (random.Below(6)) {
    case 0:
    case 1:
        return hostile[random.Below(int(hostile.size()))];
    case 2: { // a long run of digits, perhaps with a point and a sign
        QString text = random.Chance(0.3) ? QStringLiteral("-") : QString();
        const int length = random.Between(1, 60);
        for (int i = 0; i < length; ++i)
            text += QChar(u'0' + random.Below(10));
        // The point may land at position 0 or after the last digit, giving ".123" or "123."; with
        // a leading "-" it may even land before the sign, as ".-12".
        if (random.Chance(0.4))
            text.insert(random.Between(0, int(text.size())), u'.');
        return text;
    }
    case 3: { // letters and signs
        static const QString alphabet = QString::fromUtf8("abcdeEDxyz éèà+-.,;:/()=*^%$#@!?'\" ");
        QString text;
        const int length = random.Between(1, 12);
        for (int i = 0; i < length; ++i)
            text += alphabet[random.Below(int(alphabet.size()))];
        return text;
    }
    default: { // a plausible number, from tiny to huge, so that the simulations also run
        // The exponent is drawn uniformly, so each decade from 1e-6 to 1e9 is about equally
        // likely; an exponent of 3.5 gives about 3162, then scaled by a draw in [0, 1).
        const double magnitude = std::pow(10.0, random.Uniform(-6, 9));
        const double value = (random.Chance(0.15) ? -1 : 1) * magnitude * random.Uniform(0, 1);
        // Half the time the value is truncated to a whole number, so anything under 1 becomes "0";
        // the other half is written in 'g' or 'f' with 1 to 8 digits of precision.
        if (random.Chance(0.5))
            return QString::number(static_cast<long long>(value));
        return QString::number(value, random.Chance(0.5) ? 'g' : 'f', random.Between(1, 8));
    }
    }
}

} // namespace stress
