#pragma once

namespace qm {

// Every chance of the program is drawn from a Random, so tests can script the draws. One
// service is made at start and handed down by reference, like the clock.
class Random
{
public:
    virtual ~Random() = default;

    // A draw in [0, 1).
    virtual double uniform() = 0;

    // Int(u × n) of one draw u: a whole number in [0, n), so a scripted u gives the same pick as
    // the rule written with it; 0 when n is not positive.
    int below(int n)
    {
        if (n <= 0)
            return 0;
        const int i = static_cast<int>(uniform() * n);
        return i < 0 ? 0 : i >= n ? n - 1 : i;
    }
};

} // namespace qm
