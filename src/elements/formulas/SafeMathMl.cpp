/*
 * Rebuilds MathML from the parser's tokens instead of passing the text on, so only listed
 * elements, listed attributes and escaped text reach the result. Comments, processing instructions
 * and document types are dropped on the way. The loop adds up an estimated layout cost as it
 * writes, and an error, too high a cost or a root other than math gives an empty string.
 */
#include "elements/formulas/SafeMathMl.h"

#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <cmath>

namespace {
constexpr int kMaxLength = 100'000;
// Each level of nesting doubles the time that an element takes to lay out.
constexpr double kMaxCost = 60'000;

// Stands for the ampersand of a named character, which only the web page knows.
constexpr QChar kEntityMark(0xE000);

class EntityMarker : public QXmlStreamEntityResolver
{
    QString resolveUndeclaredEntity(const QString& name) override
    {
        // The mark survives toHtmlEscaped(), which would turn a real ampersand into an escaped
        // one. escaped() then swaps it back, so the name reaches the page as an entity.
        return kEntityMark + name + ';';
    }
};

QString escaped(const QStringRef& text)
{
    return text.toString().toHtmlEscaped().replace(kEntityMark, '&');
}

/// Empty for an element that must be left out.
QString tagOf(const QXmlStreamReader& xml)
{
    static const QSet<QString> kElements{
        "math",          "menclose",    "merror",  "mfenced", "mfrac",   "mi",
        "mmultiscripts", "mn",          "mo",      "mover",   "mpadded", "mphantom",
        "mroot",         "mprescripts", "mrow",    "ms",      "mspace",  "msqrt",
        "mstyle",        "msub",        "msubsup", "msup",    "mtable",  "mtd",
        "mtext",         "munderover",  "munder",  "mtr",     "none",    "semantics"};
    // A prefix is cut off: m:mi counts as mi, and is written as mi.
    const QString name = xml.qualifiedName().toString().section(':', -1);
    return kElements.contains(name) ? name : QString();
}

QString attributesOf(const QXmlStreamReader& xml)
{
    static const QSet<QString> kAttributes{
        "accent",  "accentunder",   "close",    "columnalign", "displaystyle", "fence",
        "form",    "linethickness", "lspace",   "mathcolor",   "mathvariant",  "notation",
        "largeop", "movablelimits", "open",     "rspace",      "separator",    "separators",
        "width",   "stretchy",      "symmetric"};
    // Drops values with three digits in a row before any decimal point, or with an exponent: 100em
    // and 1e9 go, 99em and 0.333em stay. Nothing after a # is looked at, so a colour such as
    // #123456 passes.
    static const QRegularExpression vastLength(R"(^[^#]*((?<![.\d])\d{3}|\d[eE][-+\d]))");

    QString text;
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        const QString name = attribute.qualifiedName().toString();
        if (kAttributes.contains(name) && !vastLength.match(attribute.value()).hasMatch())
            text += ' ' + name + "=\"" + escaped(attribute.value()) + '"';
    }
    return text;
}
} // namespace

QString safeMathMl(const QString& mathMl)
{
    if (mathMl.size() > kMaxLength || mathMl.contains("<!ENTITY"))
        return {};
    EntityMarker entities;
    QXmlStreamReader xml(mathMl);
    xml.setNamespaceProcessing(false);
    xml.setEntityResolver(&entities);

    QString safe;
    int depth = 0;
    double cost = 0;
    while (!xml.atEnd() && cost <= kMaxCost) {
        xml.readNext();
        if (xml.isStartElement() && tagOf(xml).isEmpty()) {
            // This reads past the end tag, so the element's whole content is left out and the
            // depth stays right.
            xml.skipCurrentElement();
        } else if (xml.isStartElement()) {
            safe += '<' + tagOf(xml) + attributesOf(xml) + '>';
            // An element costs 1 at the root, 2 one level down, then 4, and so on. Fifteen levels
            // of single elements cost 32767 and pass; a sixteenth brings the sum to 65535, over
            // the limit.
            cost += std::exp2(depth++);
        } else if (xml.isEndElement()) {
            safe += "</" + tagOf(xml) + '>';
            --depth;
        } else if (xml.isCharacters()) {
            safe += escaped(xml.text());
        }
    }
    return xml.hasError() || cost > kMaxCost || !safe.startsWith("<math") ? QString() : safe;
}
