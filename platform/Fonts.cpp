#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

namespace platform {

namespace {

const QStringList &gothicFaces()
{
    static const QStringList faces{QStringLiteral("IPAPGothic"),       QStringLiteral("IPA Pゴシック"),
                                   QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
                                   QStringLiteral("TakaoPGothic"),     QStringLiteral("IPAGothic")};
    return faces;
}

const QStringList &minchoFaces()
{
    static const QStringList faces{QStringLiteral("IPAMincho"), QStringLiteral("IPA明朝"),
                                   QStringLiteral("Noto Serif CJK JP"), QStringLiteral("TakaoMincho"),
                                   QStringLiteral("IPAPMincho")};
    return faces;
}

QString firstInstalled(const QStringList &families)
{
    // The installed names as they stand: asking for each name would first
    // run it through the system's whole substitution configuration.
    const QStringList installed = QFontDatabase::families();
    const auto found = std::find_if(families.begin(), families.end(),
                                    [&](const QString &family) { return installed.contains(family); });
    return found == families.end() ? QString() : *found;
}

// The installed Japanese faces the design's faces map to, once known. They
// hold every character the windows show.
QString installedGothic;
QString installedMincho;

} // namespace

void installFontSubstitutions()
{
    QFont::insertSubstitutions(kGothicFace, gothicFaces());
    QFont::insertSubstitutions(kMinchoFace, minchoFaces());
    installedGothic = firstInstalled(gothicFaces());
    installedMincho = firstInstalled(minchoFaces());
}

QFont designFont(const QString &face, int pixelSize, bool bold)
{
    const QString &installed = face == kGothicFace   ? installedGothic
                               : face == kMinchoFace ? installedMincho
                                                     : face;
    QFont font(installed.isEmpty() ? face : installed);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    if (!installed.isEmpty()) {
        // Asked for by the installed face's own name, with its own hints:
        // no search for a face of the design's name, none of other faces for
        // characters this one holds anyway, and no auto-hinter, which would
        // first measure dozens of reference characters of the face.
        font.setHintingPreference(QFont::PreferFullHinting);
        font.setStyleStrategy(QFont::NoFontMerging);
    }
    return font;
}

} // namespace platform
