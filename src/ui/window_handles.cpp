/*
 * Gives the handle record declared extern in the header its storage.
 */
#include "ui/window_handles.h"

WindowHandles windowHandles;
