#pragma once

#include <string>

class Prices {
public:
    // "$4.99".
    static std::string Money(float price);
    // Judged by the diamonds on display. Tells the player when they are too few.
    static bool CheckDiamonds(int price);
    // The same judgement, without a word to the player: for prices that show whether they can be paid.
    static bool Affords(int price);
    static void ShowTooFewDiamonds();
};
