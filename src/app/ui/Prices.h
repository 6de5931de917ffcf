#pragma once

#include <string>

class Prices {
public:
    // "$4.99".
    static std::string Money(float price);
    // Judged by the diamonds on display. Tells the player when they are too few.
    static bool CheckDiamonds(int price);
    static void ShowTooFewDiamonds();
};
