// libFuzzer entry for the bitmap reader: any input must either decode or be
// refused with platform::Failure. Anything else (a sanitizer report, another
// exception, a wrong pixel count) is a crash.
#include "platform/BmpDecoder.h"
#include "platform/Failure.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        const platform::DecodedBitmap bitmap = platform::decodeBmp({data, size});
        if (bitmap.width <= 0 || bitmap.height <= 0 ||
            bitmap.pixels.size() !=
                static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height))
            __builtin_trap();
    } catch (const platform::Failure &) {
    }
    return 0;
}
