#include "shell/common/dates/day_digits.h"

#include <gtest/gtest.h>

namespace qm {

TEST(DayDigits, CutsWithoutParsing)
{
    struct Case
    {
        const char* digits;
        const char* line;
        const char* hyphens;
        QDate date;
    };
    const Case cases[] = {
        {"20100304", "2010年03月04日", "2010-03-04", QDate(2010, 3, 4)},
        // Not a calendar day: the cut is made all the same, no date comes of it.
        {"20101340", "2010年13月40日", "2010-13-40", QDate()},
        // Cut as it stands: the day is the last two characters whatever the length.
        {"2010035", "2010年03月35日", "2010-03-35", QDate()},
        {"2010ab04", "2010年ab月04日", "2010-ab-04", QDate()},
        {"", "年月日", "--", QDate()},
    };
    for (const Case& c : cases) {
        const QString digits = QString::fromUtf8(c.digits);
        EXPECT_EQ(dayLineOf(digits), QString::fromUtf8(c.line)) << c.digits;
        EXPECT_EQ(dayHyphensOf(digits), QString::fromUtf8(c.hyphens)) << c.digits;
        EXPECT_EQ(dateOfDigits(digits), c.date) << c.digits;
    }
    EXPECT_EQ(digitsOfDay(QDate(2004, 1, 2)), QStringLiteral("20040102"));
}

} // namespace qm
