#pragma once

// Which face a font is drawn with, told by its file rather than by a name: a
// Japanese desktop names the IPA faces "IPA Pゴシック" and "IPA明朝".
#include <QByteArray>
#include <QFont>
#include <QRawFont>
#include <QString>

#include <fontconfig/fontconfig.h>

#include <memory>

// The file of the face that carries FAMILY among its names, in any language.
inline QString fontFileOf(const char *family)
{
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr), FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> fileOnly(
        FcObjectSetBuild(FC_FILE, nullptr), FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> faces(
        FcFontList(nullptr, pattern.get(), fileOnly.get()), FcFontSetDestroy);
    FcChar8 *file = nullptr;
    if (!faces || faces->nfont == 0 ||
        FcPatternGetString(faces->fonts[0], FC_FILE, 0, &file) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(file));
}

// True when FONT is drawn with the face installed under FAMILY: the two share
// their header table, which records each font file's own checksum and dates.
inline bool drawnWith(const QFont &font, const char *family)
{
    const QString file = fontFileOf(family);
    const QByteArray expected = QRawFont(file, 12).fontTable("head");
    return !file.isEmpty() && !expected.isEmpty() && QRawFont::fromFont(font).fontTable("head") == expected;
}
