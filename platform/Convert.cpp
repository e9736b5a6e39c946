/*
 * Parses text through toInt, turning its refusal, overflow included, into an empty result.
 */
#include "platform/Convert.h"

namespace platform {

std::optional<std::int32_t> toInt32(const QString &text)
{
    // back() needs non-empty text; toInt alone would accept "7 ".
    if (text.isEmpty() || text.back().isSpace())
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10); // skips the leading blanks
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace platform
