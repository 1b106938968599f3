#pragma once

// Dictionaries filled from "key:=text" lines, and translated strings over a
// skin dictionary of the test's own, as a dialog gives them.

#include "gui/base/NLSDictionary.h"
#include "gui/base/SkinLS.h"

#include <initializer_list>
#include <vector>

namespace guitest
{

inline void fill(Zavez::gui::CNLSDictionary& dictionary, std::initializer_list<const char*> lines)
{
    std::vector<hol::base::CStringUtf8> texts(lines.begin(), lines.end());
    hol::base::system::CMutexLocker lock(dictionary.mutex());
    dictionary.bundle().loadFromLines(texts);
}

class CSkinStrings final : public Zavez::gui::CSkinLS
{
public:
    Zavez::gui::CNLSDictionary& skinDictionary() const override { return m_skin; }

private:
    mutable Zavez::gui::CNLSDictionary m_skin;
};

// Empties the process-wide dictionary and its tag, before and after a test.
class CGlobalStrings
{
public:
    CGlobalStrings() { reset(); }
    ~CGlobalStrings() { reset(); }
    static void reset()
    {
        Zavez::gui::CNLSDictionary& global = Zavez::gui::CNLSDictionary::instance();
        hol::base::system::CMutexLocker lock(global.mutex());
        global.bundle().clear();
        global.setPrefix(hol::base::CStringUtf8());
    }
};

} // namespace guitest
