// The program's four dialog templates: "VLWHO" (new players), "VLCOLOR"
// (colours), "VLHISCORE" (high scores) and "VLABOUT" (about the program).
#pragma once

void RegisterDialogTemplates();
