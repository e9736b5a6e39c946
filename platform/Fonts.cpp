#include "platform/Fonts.h"

#include <QStringList>

namespace platform {

void installFontSubstitutions()
{
    QFont::insertSubstitutions(kGothicFace, {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                                             QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
                                             QStringLiteral("TakaoPGothic"), QStringLiteral("IPAGothic")});
    QFont::insertSubstitutions(kMinchoFace, {QStringLiteral("IPAMincho"), QStringLiteral("IPA明朝"),
                                             QStringLiteral("Noto Serif CJK JP"),
                                             QStringLiteral("TakaoMincho"), QStringLiteral("IPAPMincho")});
}

QFont designFont(const QString &face, int pixelSize, bool bold)
{
    QFont font(face);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace platform
