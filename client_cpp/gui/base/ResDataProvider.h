#pragma once

#include "hol/base/StringUtf8.h"

#include <cstdint>

class QByteArray;

namespace Zavez::scl
{
class CImage;
struct CSize;
} // namespace Zavez::scl

namespace Zavez::gui
{

// File access relative to a root folder (the active skin folder). None of
// the operations throws for a missing or unreadable file.
class IResDataProvider
{
public:
    virtual ~IResDataProvider() = default;
    virtual void setRootDir(const hol::base::CStringUtf8& folder) = 0;
    virtual const hol::base::CStringUtf8& getRootDir() const = 0;
    // The root folder and the name joined by joinPath.
    virtual hol::base::CStringUtf8 getFullPath(const hol::base::CStringUtf8& name) const = 0;
    // The size in bytes; -1 for a missing or empty file.
    virtual int32_t getFileSize(const hol::base::CStringUtf8& name) const = 0;
    // Replaces the data with the whole file; false when it cannot be opened
    // or its size changes while it is read.
    virtual bool readFile(const hol::base::CStringUtf8& name, QByteArray& data) const = 0;
    // Loads into the given image; false leaves a missing file's image as it was.
    virtual bool loadImage(const hol::base::CStringUtf8& name, scl::CImage& image) const = 0;
    // True when both sides of the image file's size are above 0.
    virtual bool getImageSize(const hol::base::CStringUtf8& name, scl::CSize& size) const = 0;
};

// The plain file-system provider.
class CResFSDataProvider : public IResDataProvider
{
public:
    void setRootDir(const hol::base::CStringUtf8& folder) override;
    const hol::base::CStringUtf8& getRootDir() const override;
    hol::base::CStringUtf8 getFullPath(const hol::base::CStringUtf8& name) const override;
    int32_t getFileSize(const hol::base::CStringUtf8& name) const override;
    bool readFile(const hol::base::CStringUtf8& name, QByteArray& data) const override;
    bool loadImage(const hol::base::CStringUtf8& name, scl::CImage& image) const override;
    bool getImageSize(const hol::base::CStringUtf8& name, scl::CSize& size) const override;

private:
    hol::base::CStringUtf8 m_rootDir;
};

// Tries the language variant first ("img/ok.ru.png" for "img/ok.png" under
// the tag "ru"), with the process-wide tag read at each call, then the plain
// name. An empty variant file counts as absent everywhere.
class CResFSDataProviderWithNLS : public CResFSDataProvider
{
public:
    int32_t getFileSize(const hol::base::CStringUtf8& name) const override;
    bool readFile(const hol::base::CStringUtf8& name, QByteArray& data) const override;
    bool loadImage(const hol::base::CStringUtf8& name, scl::CImage& image) const override;
    bool getImageSize(const hol::base::CStringUtf8& name, scl::CSize& size) const override;
};

} // namespace Zavez::gui
