#pragma once

// Leads every port to its counterpart on a higher floor. The development build wires its own.
void WirePorts();
