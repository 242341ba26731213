#include "splash/entry.h"

#include "splash/Main.h"
#include "splash/Main2.h"
#include "splash/Main3.h"
#include "forms/application.h"

#include <stdexcept>

namespace splash {

QPixmap picture(const QString &resource)
{
    QPixmap pixmap(resource);
    if (pixmap.isNull())
        throw std::runtime_error("Cannot load picture " + resource.toStdString());
    return pixmap;
}

void createForms(forms::Application &app)
{
    app.createForm(Splash1);
    app.createForm(Splash2);
    app.createForm(Splash3);
}

int run(int argc, char **argv)
{
    return forms::runProgram(argc, argv, QString::fromUtf8(applicationTitle), createForms);
}

} // namespace splash
