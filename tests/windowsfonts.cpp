// SPDX-License-Identifier: MIT
// Linked into the Windows build's suites that run on the offscreen platform: that platform
// reads font files as they are, with no fontconfig to stand Liberation Sans in for Arial as
// on Linux (a player's Windows has Arial itself). The substitutions fontconfig makes, made
// here, so text is measured in the metrics the windows are designed in.

#include <QCoreApplication>
#include <QFont>

namespace {

void substituteFonts()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Narrow"),
                              QStringLiteral("Liberation Sans Narrow"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(substituteFonts)
