#include "runtime/ErrorGuard.h"

#include "runtime/Prompt.h"

#include <QString>

#include <exception>

namespace runtime {

void reportCurrentException() noexcept
{
    try {
        try {
            throw;
        } catch (const std::exception &e) {
            prompt().showErrorReport(QString::fromUtf8(e.what()));
        } catch (...) {
            prompt().showErrorReport(QStringLiteral("不明な例外が発生しました"));
        }
    } catch (...) {
        // Nothing sensible is left to do when even the report fails.
    }
}

} // namespace runtime
