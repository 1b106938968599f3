// The process-wide dictionary read from a second thread (as the data model's
// thread does) while the GUI thread reloads its strings and changes the tag.

#include "GuiTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace
{

using hol::base::CStringUtf8;
using Zavez::gui::CNLSDictionary;

TEST(NLSThreadTest, TranslationsStayWholeWhileTheGuiThreadReloads)
{
    guitest::CGlobalStrings global;
    QTemporaryDir dir;
    const std::string english = dir.filePath("strings.txt").toStdString();
    {
        std::ofstream out(english);
        for (int i = 0; i < 200; ++i)
            out << "key." << i << ":=English " << i << "\nkey." << i << ".de:=Deutsch " << i << "\n";
    }

    CNLSDictionary& dictionary = CNLSDictionary::instance();
    const auto reload = [&dictionary, &english]
    {
        // Emptied and refilled under the lock: readers see the old or the
        // new strings, never a half bundle.
        hol::base::system::CMutexLocker lock(dictionary.mutex());
        dictionary.bundle().loadFromFile(english.c_str());
    };
    reload();

    std::atomic<bool> stop{false};
    std::atomic<int> badTexts{0};
    std::atomic<int> rounds{0};
    std::thread model(
        [&]
        {
            while (!stop.load())
            {
                for (int i = 0; i < 200; i += 7)
                {
                    const CStringUtf8 key = CStringUtf8("key.") + CStringUtf8::fromInt32(i, 10);
                    const CStringUtf8 number = CStringUtf8::fromInt32(i, 10);
                    // Either language, never a torn text.
                    const CStringUtf8 text = CNLSDictionary::translate(key);
                    if (text != CStringUtf8("English ") + number && text != CStringUtf8("Deutsch ") + number)
                        ++badTexts;
                    if (CNLSDictionary::hasText(key) != true)
                        ++badTexts;
                    const CStringUtf8 tag = CNLSDictionary::instance().getPrefix();
                    if (tag != "" && tag != "de")
                        ++badTexts;
                }
                ++rounds;
            }
        });

    for (int round = 0; round < 150 || rounds.load() < 20; ++round)
    {
        reload();
        dictionary.setPrefix(round % 2 == 0 ? "de" : "");
    }
    stop = true;
    model.join();
    EXPECT_EQ(badTexts.load(), 0);
    dictionary.setPrefix("de");
    EXPECT_EQ(CNLSDictionary::translate("key.5"), "Deutsch 5");
}

} // namespace
