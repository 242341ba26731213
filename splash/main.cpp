// SPDX-License-Identifier: MIT
#include "splash/entry.h"

int main(int argc, char **argv)
{
    // What run() returns becomes the exit status of the process.
    return splash::run(argc, argv);
}
