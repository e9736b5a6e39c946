#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace platform {

namespace {

const QStringList &gothicFaces()
{
    static const QStringList faces{QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                                   QStringLiteral("VL PGothic"), QStringLiteral("TakaoPGothic"),
                                   QStringLiteral("IPAGothic")};
    return faces;
}

const QStringList &minchoFaces()
{
    static const QStringList faces{QStringLiteral("IPAMincho"), QStringLiteral("Noto Serif CJK JP"),
                                   QStringLiteral("TakaoMincho"), QStringLiteral("IPAPMincho")};
    return faces;
}

// The name Qt lists an installed face under, given any of the face's names.
// fontconfig puts the name in the desktop's language first, "IPA Pゴシック"
// on a Japanese desktop, and Qt lists that one only.
QString installedName(const QString &family, const QStringList &installed)
{
    if (installed.contains(family))
        return family;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(),
                                                                          FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> familyOnly(
        FcObjectSetBuild(FC_FAMILY, nullptr), FcObjectSetDestroy);
    if (!pattern || !familyOnly)
        return {};
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    // A plain listing: no substitution, only faces that carry this name.
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> faces(
        FcFontList(nullptr, pattern.get(), familyOnly.get()), FcFontSetDestroy);
    for (int i = 0; faces && i < faces->nfont; ++i) {
        FcChar8 *other = nullptr;
        for (int k = 0; FcPatternGetString(faces->fonts[i], FC_FAMILY, k, &other) == FcResultMatch; ++k) {
            const QString otherName = QString::fromUtf8(reinterpret_cast<const char *>(other));
            if (installed.contains(otherName))
                return otherName;
        }
    }
    return {};
}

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
