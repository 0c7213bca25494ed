/*
 * Rewrites text chosen by pupils so that characters which show nothing or steer the layout become
 * visible marks: visibleName for the window and terminalSafe for terminals and logs. Both walk the
 * string by code point through rewritten, which joins surrogate pairs. For each character, the
 * escape either appends its own text or leaves the original to be copied. isHidden decides by
 * Unicode category, so both forms escape the same set.
 */
#include "shown_names.h"

namespace lesson_answers {
namespace {

bool isHidden(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:        // C0, DEL, C1
    case QChar::Other_Format:         // U+061C, U+200B–U+200F, U+202A–U+202E, U+2066–U+2069, U+FEFF…
    case QChar::Separator_Line:       // U+2028
    case QChar::Separator_Paragraph:  // U+2029
    case QChar::Other_Surrogate:      // half of a pair, as a garbled name may hold
        return true;
    default:
        return false;
    }
}

// Upper-case hex, padded to at least width digits: hex(0x1B, 2) gives "1B" and hex(0x202E, 4)
// gives "202E". Longer values are not cut.
QString hex(char32_t c, int width) { return QString::number(c, 16).toUpper().rightJustified(width, QLatin1Char('0')); }

template <typename Escape>
QString rewritten(const QString &text, Escape escape)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        char32_t c = text[i].unicode();
        qsizetype length = 1;
        // A pair is joined only when both halves are present. A lone half goes to escape as itself
        // and is written out as a surrogate.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            length = 2;
        }
        if (!escape(c, shown))
            shown += text.mid(i, length);
        i += length;
    }
    return shown;
}

}  // namespace

QString visibleName(const QString &name)
{
    return rewritten(name, [](char32_t c, QString &shown) {
        if (!isHidden(c))
            return false;
        shown += QStringLiteral("‹U+%1›").arg(hex(c, 4));
        return true;
    });
}

// Comparing against visibleName keeps this test in step with what visibleName escapes.
bool hasHiddenCharacters(const QString &name) { return visibleName(name) != name; }

QString terminalSafe(const QString &text)
{
    return rewritten(text, [](char32_t c, QString &shown) {
        switch (c) {
        // The backslash is doubled, so a name that holds a literal "\n" still differs from a real
        // newline written as an escape here.
        case '\\':
            shown += QStringLiteral("\\\\");
            return true;
        case '\n':
            shown += QStringLiteral("\\n");
            return true;
        case '\r':
            shown += QStringLiteral("\\r");
            return true;
        case '\t':
            shown += QStringLiteral("\\t");
            return true;
        default:
            break;
        }
        if (!isHidden(c))
            return false;
        shown += c < 0x80 ? QStringLiteral("\\x") + hex(c, 2).toLower() : QStringLiteral("\\u") + hex(c, 4).toLower();
        return true;
    });
}

}  // namespace lesson_answers
