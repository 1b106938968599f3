#pragma once

#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <string>

#include <gtest/gtest.h>

// A fresh folder under the test temporary folder, removed with everything in
// it when the object goes.
class CTempFolder
{
public:
    CTempFolder()
    {
        std::string pattern = ::testing::TempDir() + "holtest.XXXXXX";
        if (::mkdtemp(&pattern[0]) != nullptr)
        {
            m_path = pattern;
        }
    }
    ~CTempFolder()
    {
        if (!m_path.empty())
        {
            ::nftw(m_path.c_str(), &removeEntry, 16, FTW_DEPTH | FTW_PHYS);
        }
    }
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    static int removeEntry(const char* path, const struct stat*, int, struct FTW*)
    {
        std::remove(path);
        return 0;
    }

    std::string m_path;
};
