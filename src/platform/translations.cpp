#include "platform/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace platform {

namespace {

bool loadCatalogue()
{
    static QPointer<QTranslator> installed;
    if (installed) return true;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto t = std::make_unique<QTranslator>(app);
    // "qt_ja" gathers the catalogues of every module installed; the base
    // module's alone holds the boxes' and dialogs' texts.
    if (!t->load(QStringLiteral("qt_ja"), folder) && !t->load(QStringLiteral("qtbase_ja"), folder)) return false;
    QCoreApplication::installTranslator(t.get());
    installed = t.release();
    return true;
}

void writeLanguageLog()
{
    const QString log = qEnvironmentVariable("KORVEL_LANGUAGE_LOG");
    if (log.isEmpty()) return;
    QFile f(log);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write((QLocale().name() + '\n' + QCoreApplication::translate("QPlatformTheme", "Cancel") + '\n').toUtf8());
}

}  // namespace

bool installQtTranslations()
{
    // Whatever the desktop's language: the file dialog's types, and the
    // sizes and dates its proxy writes again, read in the language of the
    // rest of the program.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    const bool loaded = loadCatalogue();
    writeLanguageLog();
    return loaded;
}

}  // namespace platform
