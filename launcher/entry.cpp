#include "entry.h"

#include "About.h"
#include "GetKey.h"
#include "SetupMain.h"
#include "SetupSub.h"
#include "application.h"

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
