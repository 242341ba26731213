#include "launcher/entry.h"

#include "launcher/About.h"
#include "launcher/GetKey.h"
#include "launcher/SetupMain.h"
#include "launcher/SetupSub.h"
#include "forms/application.h"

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
    return forms::runProgram(argc, argv, QString::fromUtf8(applicationTitle), createForms);
}

} // namespace launcher
