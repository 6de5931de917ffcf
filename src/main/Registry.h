#pragma once

// Ties every window and component class to its package item. Nothing is read or made yet.
void RegisterScreens();
