#pragma once

#include <string>

#include "core/BigNumber.h"

class CalcPet;

// How the pet screens word what a pet gives.
namespace PetTexts {

std::string MainProperty(BigNumber value);
// Empty when the table does not describe the pet's kind of bonus.
std::string SubProperty(const CalcPet& pet, BigNumber value);

}  // namespace PetTexts
