#pragma once

#include <clocale>

// libxlsxwriter prints numbers with the C library, which follows the program's locale:
// "0,7" in a German one, which no other program takes. While the object lives, this
// thread prints them as C does.
class TCNumbers
{
public:
    TCNumbers() : c(newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE))), before(uselocale(c)) {}
    ~TCNumbers()
    {
        uselocale(before);
        freelocale(c);
    }
    TCNumbers(const TCNumbers&) = delete;
    TCNumbers& operator=(const TCNumbers&) = delete;

private:
    locale_t c;
    locale_t before;
};
