#pragma once

// Pets, equipment, suits and talents.
void RegisterGearScreens();
