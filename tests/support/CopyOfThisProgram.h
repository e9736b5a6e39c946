#pragma once

// The folder beside the executable is the program's own: a test of what the
// program finds there runs a copy of the test program from a folder of the
// test's choosing. The copy runs the one test that started it, in the same
// sealed folders, told by an environment variable which case is its own.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

#include <unistd.h>

inline constexpr char kCopyCaseVariable[] = "ZAWAMORI_COPY_CASE";

// The case this copy was started for, or -1 in the test program itself.
inline int caseOfThisCopy()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(kCopyCaseVariable, &ok);
    return ok ? n : -1;
}

// Runs case `caseIndex` of the current test in a copy of this program in
// `folder`, with the environment as it is now; succeeds when the copy's test
// passed, else fails with what the copy printed.
inline ::testing::AssertionResult passesInACopyIn(const QString &folder, int caseIndex)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString copy = folder + QLatin1Char('/') + QFileInfo(self).fileName();
    // A link costs nothing where the folders share a file system.
    if (::link(QFile::encodeName(self).constData(), QFile::encodeName(copy).constData()) != 0 &&
        !QFile::copy(self, copy))
        return ::testing::AssertionFailure()
               << "cannot copy " << self.toStdString() << " to " << copy.toStdString();
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kCopyCaseVariable), QString::number(caseIndex));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(copy,
                  {QStringLiteral("--gtest_filter=%1.%2")
                       .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return ::testing::AssertionFailure() << "the copy did not end within 60 s:\n"
                                             << process.readAll().toStdString();
    }
    const QString output = QString::fromLocal8Bit(process.readAll());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return ::testing::AssertionFailure() << "case " << caseIndex << " failed in the copy:\n"
                                             << output.toStdString();
    // A filter that matched nothing passes too: the copy must have run it.
    if (!output.contains(QStringLiteral("[  PASSED  ] 1 test")))
        return ::testing::AssertionFailure() << "the copy ran no test:\n" << output.toStdString();
    return ::testing::AssertionSuccess();
}
