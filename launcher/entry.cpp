#include "entry.h"

#include "About.h"
#include "GetKey.h"
#include "SetupMain.h"
#include "SetupSub.h"
#include "application.h"

#include <QApplication>
#include <QIcon>

namespace launcher {

void createForms(forms::Application &app)
{
    app.createForm(VantorixSetupMain);
    app.createForm(SetupSubForm);
    app.createForm(GetKeyForm);
    app.createForm(AboutForm);
}

int run(int argc, char **argv)
{
    QApplication qtApp(argc, argv);
    QIcon icon(QStringLiteral(":/icon32.png"));
    icon.addFile(QStringLiteral(":/icon256.png"));
    QApplication::setWindowIcon(icon);

    forms::Application app;
    app.setTitle(QString::fromUtf8(applicationTitle));
    createForms(app);
    return app.run();
}

} // namespace launcher
