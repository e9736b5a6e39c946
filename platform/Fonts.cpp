#include "platform/Fonts.h"

#include "platform/Fonts_p.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

namespace {

QString firstInstalled(const QStringList &families)
{
    // The installed names as they stand: asking Qt for each name would first
    // run it through the system's whole substitution configuration.
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : families) {
        const QString name = installedName(family, installed);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

// The installed Japanese faces the design's faces map to, once known. They
// hold every character the windows show.
QString installedGothic;
QString installedMincho;

} // namespace

void installFontSubstitutions()
{
    const JapaneseFaces faces = japaneseFaces();
    QFont::insertSubstitutions(kGothicFace, faces.gothic);
    QFont::insertSubstitutions(kMinchoFace, faces.mincho);
    installedGothic = firstInstalled(faces.gothic);
    installedMincho = firstInstalled(faces.mincho);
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
