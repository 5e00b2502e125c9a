#pragma once
// Pictures and sheets a person may want to look at, and the words of a
// printed sheet.
//
// A test writes what it draws for a look only when KORVEL_LOOK_DIR names a
// folder: a run of the suite leaves nothing in the build folder or anywhere
// else. pdfText() reads the words of a PDF with pdftotext, which the set-up
// installs: without it the test fails, it does not pass unchecked.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <string>

namespace korvel::testing {

// The folder for pictures to look at, or empty when none was asked for.
inline QString lookDir()
{
    const QString dir = qEnvironmentVariable("KORVEL_LOOK_DIR");
    if (!dir.isEmpty()) QDir().mkpath(dir);
    return dir;
}

inline void keepForLooking(const QImage& img, const QString& name)
{
    if (const QString dir = lookDir(); !dir.isEmpty()) img.save(dir + QLatin1Char('/') + name);
}

inline void keepForLooking(const QPixmap& img, const QString& name) { keepForLooking(img.toImage(), name); }

inline void keepFileForLooking(const QString& path, const QString& name)
{
    const QString dir = lookDir();
    if (dir.isEmpty()) return;
    QFile::remove(dir + QLatin1Char('/') + name);
    QFile::copy(path, dir + QLatin1Char('/') + name);
}

// The words of a PDF as pdftotext gives them, with `options` before the
// file (e.g. "-layout", "-bbox").
inline QString pdfText(const QString& pdf, const QStringList& options = {})
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        ADD_FAILURE() << "pdftotext is missing (poppler-utils): scripts/setup.sh installs it";
        return {};
    }
    QProcess p;
    p.start(tool, QStringList(options) << pdf << QStringLiteral("-"));
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext could not read " << pdf.toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString pdfText(const std::string& pdf, const QStringList& options = {})
{
    return pdfText(QString::fromStdString(pdf), options);
}

}  // namespace korvel::testing
