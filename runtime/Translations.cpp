#include "runtime/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace runtime {

void installQtTranslations()
{
    // Owned by the application, which keeps it for the rest of the run.
    auto *translator = new QTranslator(QCoreApplication::instance());
    // QLocale() follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order
    // of preference, whether or not the system generated that locale.
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace runtime
