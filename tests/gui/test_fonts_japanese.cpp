// The design's faces on a Japanese desktop, where fontconfig lists every face
// under its Japanese name, with only two of the fallback faces installed:
// "IPAゴシック" (IPAGothic) and "IPA P明朝" (IPAPMincho).
#include "Faces.h"

#include "platform/Fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

constexpr char kGothicFolder[] = "/usr/share/fonts/opentype/ipafont-gothic";
constexpr char kMinchoFolder[] = "/usr/share/fonts/opentype/ipafont-mincho";

// Before main() creates the application, which loads the faces: a Japanese
// desktop, and a font configuration holding the two IPA folders without the
// faces the design's faces map to first.
const bool japaneseDesktop = [] {
    qputenv("LANG", "ja_JP.UTF-8");
    qputenv("LANGUAGE", "ja");
    const QString config = QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(
        QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                       "<fontconfig><dir>%1</dir><dir>%2</dir><cachedir>%3</cachedir>"
                       "<selectfont><rejectfont><glob>*/ipagp.ttf</glob><glob>*/ipam.ttf</glob>"
                       "</rejectfont></selectfont></fontconfig>\n")
            .arg(QLatin1String(kGothicFolder), QLatin1String(kMinchoFolder),
                 QDir(qEnvironmentVariable("XDG_CACHE_HOME")).filePath(QStringLiteral("fontconfig")))
            .toUtf8());
    return qputenv("FONTCONFIG_FILE", QFile::encodeName(config));
}();

TEST(FontsOnAJapaneseDesktop, DesignFacesMapToTheFallbackFacesByTheirJapaneseNames)
{
    ASSERT_TRUE(japaneseDesktop);
    // The fixture holds: the faces are listed under their Japanese names only.
    const QStringList installed = QFontDatabase::families();
    ASSERT_TRUE(installed.contains(QStringLiteral("IPAゴシック"))) << installed.join(u',').toStdString();
    ASSERT_TRUE(installed.contains(QStringLiteral("IPA P明朝"))) << installed.join(u',').toStdString();
    ASSERT_FALSE(installed.contains(QStringLiteral("IPAGothic")));

    struct Case {
        const QString &face;
        const char *fallback;
    };
    for (const Case &c :
         {Case{platform::kGothicFace, "IPAGothic"}, Case{platform::kMinchoFace, "IPAPMincho"}}) {
        const QFont font = platform::designFont(c.face, 14);
        // Asked for by the name Qt lists the installed face under, not
        // searched for under the design's name.
        EXPECT_TRUE(installed.contains(font.family())) << font.family().toStdString();
        EXPECT_TRUE(drawnWith(font, c.fallback)) << QFontInfo(font).family().toStdString();
        EXPECT_EQ(QFontInfo(font).pixelSize(), 14) << c.fallback;
    }
}

} // namespace
