#include "platform/TextDecoding.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

namespace {

// ICU puts a replacement character where bytes have no meaning; no Shift_JIS
// text can hold one of its own.
bool hasReplacement(const QString &text)
{
    return text.contains(QChar::ReplacementCharacter) || text.contains(QChar(0x1A));
}

} // namespace

std::optional<std::u16string> decodeShiftJis(std::string_view bytes)
{
    QStringDecoder decoder("Shift_JIS", QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt;
    const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError() || hasReplacement(text))
        return std::nullopt;
    return text.toStdU16String();
}

std::optional<std::string> encodeShiftJis(std::u16string_view text)
{
    QStringEncoder encoder("Shift_JIS", QStringEncoder::Flag::Stateless);
    if (!encoder.isValid())
        return std::nullopt;
    const QByteArray bytes = encoder.encode(QStringView(text.data(), static_cast<qsizetype>(text.size())));
    std::string encoded(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // ICU writes a substitute for a character it cannot encode: only text
    // that decodes back as it was is Shift_JIS.
    if (encoder.hasError() || decodeShiftJis(encoded) != std::u16string(text))
        return std::nullopt;
    return encoded;
}

} // namespace platform
