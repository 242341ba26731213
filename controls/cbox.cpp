#include "cbox.h"
