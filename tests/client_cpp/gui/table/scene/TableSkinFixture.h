#pragma once

// A table skin in a temporary content folder: skins/table/base with the
// res.xml a test writes (its "tablegraphics" element) and its strings, and
// the card skins under cards/face/base and cards/back/base, read through a
// real skins manager.

#include "gui/base/FilePaths.h"
#include "gui/base/ResLoader.h"
#include "gui/base/SkinsManager.h"
#include "gui/table/scene/TableSkinReaders.h"
#include "scl/base/QtText.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace tableskintest
{

inline const char* const kTableSkinStrings = "table-graphics-loader.error:=Table skin %1: %2\n"
                                             "dlg.table.tablegraphics.rummy.practice.joker:=Joker\n"
                                             "dlg.table.tablegraphics.rummy.practice.closed-deck:=Closed deck\n"
                                             "dlg.table.tablegraphics.rummy.practice.opened-deck:=Opened deck\n"
                                             "dlg.table.tablegraphics.rummy.practice.finish-slot:=Finish\n"
                                             "dlg.table.tablegraphics.player.turn-seconds:=%1 s\n";

class CTableSkinFixture : public ::testing::Test
{
protected:
    CTableSkinFixture() : m_skins("", "res.xml") { Zavez::gui::clearDirExistsCache(); }
    ~CTableSkinFixture() override { Zavez::gui::clearDirExistsCache(); }

    QString skinFolder() const { return m_root.filePath(QStringLiteral("skins/table/base")); }
    hol::base::CStringUtf8 skinFile() const
    {
        return Zavez::scl::fromQString(skinFolder() + QStringLiteral("/res.xml"));
    }
    // The table skin: body is the content of its "tablegraphics" element.
    void useSkin(const std::string& body, const char* strings = kTableSkinStrings)
    {
        writeText(skinFolder() + "/res.xml", "<res><tablegraphics>" + body + "</tablegraphics></res>");
        writeText(skinFolder() + "/strings.txt", strings);
        m_skins.SetSkinPath(Zavez::scl::fromQString(skinFolder()));
    }
    // A picture of one colour under the content folder.
    void writePicture(const QString& relative, int width, int height, const QColor& colour = QColor(200, 0, 0))
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = m_root.filePath(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(image.save(path, "PNG"));
    }
    void writeText(const QString& path, const std::string& text)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    Zavez::gui::CTableSkinContext context(int32_t gameType = 'H')
    {
        return Zavez::gui::CTableSkinContext(m_skins, gameType);
    }
    Zavez::gui::CResLoader& loader() { return m_skins.resLoader(); }

    QTemporaryDir m_root;
    Zavez::gui::CSkinsManagerBase m_skins;
};

} // namespace tableskintest
