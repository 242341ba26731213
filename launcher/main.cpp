// SPDX-License-Identifier: MIT
#include "launcher/entry.h"

// Passes the process arguments on unchanged; launcher::run's result becomes the exit code.
int main(int argc, char **argv)
{
    return launcher::run(argc, argv);
}
