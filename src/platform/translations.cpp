#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace platform {

bool installQtTranslations()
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

}  // namespace platform
