// Build tool: writes the packaged dictionary's terms, as the lesson lists them and in
// Bulgarian alphabetical order, into a source file, so the lesson needs no collation
// at start-up. The order is the one the program itself gives (content::sortedBulgarian).
//   glossary_order OUTPUT.cpp

#include "content/bulgarian_order.h"
#include "content/lesson.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>

namespace {

// A UTF-16 literal of the text; everything but letters, digits and spaces is escaped.
QByteArray literal(const QString &text)
{
    QByteArray out = "u\"";
    for (const char32_t c : text.toUcs4()) {
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u' ')
            out += static_cast<char>(c);
        else
            out += QByteArray("\\U") + QByteArray::number(static_cast<uint>(c), 16).rightJustified(8, '0');
    }
    return out + '"';
}

QByteArray array(const char *name, const QStringList &terms)
{
    QByteArray out = QByteArray("const std::u16string_view ") + name + "[] = {\n";
    for (const QString &term : terms)
        out += "    " + literal(term) + ",\n";
    // An empty dictionary still makes a valid array.
    return out + "    u\"\"};\n";
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: glossary_order OUTPUT.cpp\n", stderr);
        return 2;
    }
    const content::Lesson lesson = content::loadLesson();
    QStringList listed;
    for (int k = 1; k < lesson.glos_All.count(); ++k)
        listed << lesson.glos_All.at(k);
    const QStringList sorted = content::sortedBulgarian(listed);

    QByteArray source = "// Written by glossary_order from the packaged dictionary.\n"
                        "#include \"content/packaged_terms.h\"\n\n"
                        "namespace content {\nnamespace {\n\n";
    source += array("kListed", listed) + '\n' + array("kSorted", sorted);
    source += "\n}  // namespace\n\nPackagedTerms packagedTerms() { return {kListed, kSorted, " +
              QByteArray::number(listed.size()) + "}; }\n\n}  // namespace content\n";

    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size()) {
        std::fprintf(stderr, "glossary_order: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
