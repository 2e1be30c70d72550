// The pointers "VLHAND" and "VLPENCIL".
#pragma once

void RegisterCursors();
