// The program's icons "VLICON1" to "VLICON6": a die showing one to six.
#pragma once

constexpr int IconCount = 6;

void RegisterIcons();
