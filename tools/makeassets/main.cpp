// SPDX-License-Identifier: MIT
// makeassets: draws the launcher, splash and icon art of "Vantorix : The Sel'var Threat"
// (Kestrel Forge) from code.
//
//     makeassets <source folder> [<output folder>]
//
// Reads the launcher's window designs (launcher/SetupMain.ui, launcher/SetupSub.ui under
// the source folder) and (re)writes, under the output folder (default: the source
// folder's assets/):
//     launcher/main.png     the size of its window, 8-bit paletted, yellow (255,255,0) =
//                           outside the window
//     launcher/setup.png    the size of its window, 8-bit paletted, same mask rule
//     launcher/pointer.png  32 x 32 ARGB cursor, hotspot at pixel (0, 0)
//     icon32.png, icon256.png
//     splash/splash1.bmp .. splash3.bmp   640 x 480, 24-bit BMP
//
// The window art draws its words under the click regions and leaves the other controls on
// plain black, wherever the .ui files put them. Every random choice comes from fixed seeds
// and nothing depends on the clock, so a rerun writes byte-identical files. Each file is
// written through QSaveFile: a failed run leaves the previous file in place.

#include "tools/makeassets/cursoricons.h"
#include "tools/makeassets/mainart.h"
#include "tools/makeassets/paint.h"
#include "tools/makeassets/setupart.h"
#include "tools/makeassets/splash.h"
#include "tools/makeassets/uiform.h"

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Writes the picture in the format its file name ends in (PNG, or BMP for the splash
// screens, which the splash program decodes at start-up and BMP decodes fastest).
bool writePicture(const QImage &img, const QString &path, QString *error)
{
    const QByteArray format = QFileInfo(path).suffix().toUpper().toLatin1();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    if (!img.save(&file, format.constData())) {
        file.cancelWriting();
        *error = QStringLiteral("cannot encode %1 as %2").arg(path, QString::fromLatin1(format));
        return false;
    }
    if (!file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "makeassets: %s\n", qPrintable(message));
    return 1;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: makeassets <source folder> [<output folder>]\n"
                 "Draws the launcher, icon and splash art, the launcher's windows laid out\n"
                 "as in the source folder's launcher/*.ui, under the output folder\n"
                 "(default: the source folder's assets/).\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() > 2 || args.at(0).startsWith(QLatin1Char('-')))
        return usage();
    const QDir source(QDir::cleanPath(args.at(0)));
    const QString root = args.size() == 2 ? QDir::cleanPath(args.at(1))
                                          : source.filePath(QStringLiteral("assets"));

    UiForm mainForm;
    UiForm setupForm;
    QString error;
    if (!mainForm.load(source.filePath(QStringLiteral("launcher/SetupMain.ui")),
                       art::mainArtControls(), &error)
        || !setupForm.load(source.filePath(QStringLiteral("launcher/SetupSub.ui")),
                           art::setupArtControls(), &error))
        return fail(error);

    const QFileInfo rootInfo(root);
    if (rootInfo.exists() && !rootInfo.isDir())
        return fail(QStringLiteral("%1 exists and is not a folder").arg(root));
    const QDir dir(root);
    for (const QString &sub : {QStringLiteral("launcher"), QStringLiteral("splash")})
        if (!dir.mkpath(sub))
            return fail(QStringLiteral("cannot create %1").arg(dir.filePath(sub)));

    const QFontInfo fontInfo(art::artFont(12));
    if (fontInfo.family() != art::artFamily)
        std::fprintf(stderr,
                     "makeassets: warning: font \"%s\" not found, using \"%s\"; the art will "
                     "differ\n",
                     qPrintable(art::artFamily), qPrintable(fontInfo.family()));

    struct Job
    {
        QString name;
        std::function<QImage()> make;
        const UiForm *form; // the window showing the picture, which must fit it exactly
    };
    const std::vector<Job> jobs {
            {QStringLiteral("launcher/main.png"), [&] { return art::makeMainArt(mainForm); },
             &mainForm},
            {QStringLiteral("launcher/setup.png"), [&] { return art::makeSetupArt(setupForm); },
             &setupForm},
            {QStringLiteral("launcher/pointer.png"), art::makePointer, nullptr},
            {QStringLiteral("icon32.png"), art::makeIcon32, nullptr},
            {QStringLiteral("icon256.png"), art::makeIcon256, nullptr},
            {QStringLiteral("splash/splash1.bmp"), art::makeSplash1, nullptr},
            {QStringLiteral("splash/splash2.bmp"), art::makeSplash2, nullptr},
            {QStringLiteral("splash/splash3.bmp"), art::makeSplash3, nullptr},
    };
    for (const Job &job : jobs) {
        const QImage img = job.make();
        if (job.form && img.size() != job.form->size())
            return fail(QStringLiteral("%1 is drawn %2 x %3, its window is %4 x %5")
                                .arg(job.name)
                                .arg(img.width())
                                .arg(img.height())
                                .arg(job.form->size().width())
                                .arg(job.form->size().height()));
        const QString path = dir.filePath(job.name);
        if (!writePicture(img, path, &error))
            return fail(error);
        std::printf("%-22s %4dx%-4d %6lld bytes\n", qPrintable(job.name), img.width(), img.height(),
                    QFileInfo(path).size());
    }
    return 0;
}
