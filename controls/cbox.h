#pragma once
#include <QFrame>
