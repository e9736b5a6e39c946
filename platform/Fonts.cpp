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

bool hasAnyFamily(const QStringList &families)
{
    return std::any_of(families.begin(), families.end(),
                       [](const QString &family) { return QFontDatabase::hasFamily(family); });
}

// Whether the design's faces map to installed Japanese faces, which hold
// every character the windows show.
bool japaneseFacesInstalled = false;

} // namespace

void installFontSubstitutions()
{
    QFont::insertSubstitutions(kGothicFace, gothicFaces());
    QFont::insertSubstitutions(kMinchoFace, minchoFaces());
    japaneseFacesInstalled = hasAnyFamily(gothicFaces()) && hasAnyFamily(minchoFaces());
}

QFont designFont(const QString &face, int pixelSize, bool bold)
{
    QFont font(face);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    if (japaneseFacesInstalled) {
        // Their own hints, not the auto-hinter's: it would first measure
        // dozens of reference characters of the face. And no search of other
        // faces for characters that these faces hold anyway.
        font.setHintingPreference(QFont::PreferFullHinting);
        font.setStyleStrategy(QFont::NoFontMerging);
    }
    return font;
}

} // namespace platform
