#pragma once
// Ids of the program's resources, shared by the resource script and the window.

#define IDI_PROGRAM 1
