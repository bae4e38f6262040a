#pragma once
// The Windows headers the library needs, in the order they must come.
#include <windows.h>
#include <mmsystem.h>
#include <mmreg.h>
#include <msacm.h>
