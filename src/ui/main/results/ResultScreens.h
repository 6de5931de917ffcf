#pragma once

// The windows that dress a revive, a cleared stage and the end of a world-boss fight.
void RegisterResultScreens();
