/*
 * Feeds TeX to an outside converter and lifts the MathML out of its output; each failure gives an
 * empty string.
 */
#include "platform/Tex.h"

#include "platform/Launcher.h"

#include <QProcess>
#include <QRegularExpression>

namespace platform {
namespace {
constexpr char kConverter[] = "blahtexml";
constexpr int kTimeLimitMs = 10'000;
} // namespace

bool canConvertTex()
{
    return !findProgram(kConverter).isEmpty();
}

QString texToMathMl(const QString& tex)
{
    if (tex.trimmed().isEmpty() || !canConvertTex())
        return {};
    QProcess converter;
    converter.start(findProgram(kConverter),
                    {"--mathml", "--displaymath", "--spacing", "moderate"});
    converter.write(tex.toUtf8());
    // The end of input tells the converter that the formula is complete.
    converter.closeWriteChannel();
    // The result is not looked at: only markup in the output counts, and a converter still running
    // is killed with the QProcess.
    converter.waitForFinished(kTimeLimitMs);

    // The exit code is 0 even after an error, but then there is no markup.
    static const QRegularExpression markup("<markup>(.*)</markup>",
                                           QRegularExpression::DotMatchesEverythingOption);
    const auto found = markup.match(QString::fromUtf8(converter.readAllStandardOutput()));
    if (!found.hasMatch())
        return {};
    return R"(<math xmlns="http://www.w3.org/1998/Math/MathML">)" + found.captured(1).trimmed()
           + "</math>";
}

} // namespace platform
