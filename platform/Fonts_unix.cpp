#include "platform/Fonts_p.h"

#include <QByteArray>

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

} // namespace

JapaneseFaces japaneseFaces()
{
    return {gothicFaces(), minchoFaces()};
}

// fontconfig knows every name of a face.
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

} // namespace platform
