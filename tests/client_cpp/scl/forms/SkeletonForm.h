#pragma once

// The walking skeleton's top-level window: a generated 800 x 600 background,
// a title and a few statics, and a strip of buttons along the bottom, all
// held by value as every form of the client holds its controls.

#include "scl/base/Font.h"
#include "scl/base/Image.h"
#include "scl/ui/Ampersands.h"
#include "scl/ui/widgets/WidgetButton.h"
#include "scl/ui/widgets/WidgetForm.h"
#include "scl/ui/widgets/WidgetStatic.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include <memory>
#include <string>
#include <vector>

namespace Zavez::scl::test
{

using hol::base::CStringUtf8;

inline constexpr int kSkeletonWidth = 800;
inline constexpr int kSkeletonHeight = 600;
inline const QColor kSkeletonTop(20, 60, 40);
inline const QColor kSkeletonBottom(10, 30, 20);
inline const QColor kSkeletonPanel(200, 170, 60);
inline const QColor kSkeletonButton(40, 70, 140);
inline const QColor kSkeletonButtonDown(20, 40, 90);

// A green felt gradient with a golden panel where the statics sit.
inline CImage makeSkeletonBackground()
{
    QPixmap pixmap(kSkeletonWidth, kSkeletonHeight);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, 0, kSkeletonHeight);
    gradient.setColorAt(0, kSkeletonTop);
    gradient.setColorAt(1, kSkeletonBottom);
    painter.fillRect(pixmap.rect(), gradient);
    painter.fillRect(QRect(20, 70, 360, 200), kSkeletonPanel);
    painter.end();
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

// A button's state strip: normal over pressed, 180 x 40 each.
inline CImage makeSkeletonButtonImage()
{
    QPixmap pixmap(180, 80);
    QPainter painter(&pixmap);
    painter.fillRect(QRect(0, 0, 180, 40), kSkeletonButton);
    painter.fillRect(QRect(0, 40, 180, 40), kSkeletonButtonDown);
    painter.setPen(QColor(120, 150, 220));
    painter.drawRect(QRect(0, 0, 179, 39));
    painter.end();
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

class CSkeletonForm : public CWidgetForm, public IButtonEvents
{
public:
    // Extra statics and buttons beyond the fixed ones (the benchmark's 200).
    explicit CSkeletonForm(int extraControls = 0)
    {
        for (int i = 0; i < extraControls; ++i)
        {
            if (i % 2)
                m_extraButtons.push_back(std::make_unique<CWidgetButton>(this, false, false));
            else
                m_extraStatics.push_back(std::make_unique<CWidgetStatic>());
        }
    }

    void build()
    {
        createTopLevelForm(nullptr);
        setText("Solvanta Zavez");
        setBackgroundImage(makeSkeletonBackground());

        CFont titleFont;
        titleFont.setColor(0xffffffff);
        titleFont.setBold(true);
        m_title.create(this, CPosition(20, 20, 360, 36), "Solvanta Zavez lobby", titleFont, 0, 100);
        CFont textFont;
        textFont.setColor(0xff000000);
        // Texts of the skin treat a lone ampersand as a shortcut marker.
        const CStringUtf8 lines[] = {"Hold'em 1/2  6 seats", "Omaha 2/4  9 seats",
                                     escapeAmpersands("Sit & Go 10 + 1")};
        for (int i = 0; i < 3; ++i)
            m_lines[i].create(this, CPosition(40, 90 + i * 40, 320, 28), lines[i], textFont, 0, 101 + i);
        const char* captions[] = {"Cash games", "Tournaments", "Cashier", "Exit"};
        const CImage buttonImage = makeSkeletonButtonImage();
        CFont captionFont;
        captionFont.setColor(0xffffffff);
        for (int i = 0; i < 4; ++i)
        {
            m_strip[i].m_images.loadImage(buttonImage, 1, 2);
            m_strip[i].create(this, CPosition(20 + i * 190, 540, 180, 40), captions[i], captionFont, 0,
                              200 + i, nullptr, nullptr);
        }
        int index = 0;
        for (auto& control : m_extraStatics)
        {
            control->create(this, extraPlace(index), "label", textFont, 0, 1000 + index);
            ++index;
        }
        for (auto& control : m_extraButtons)
        {
            control->create(this, extraPlace(index), "button", CFont(), 0, 1000 + index, nullptr, nullptr);
            ++index;
        }
    }

    void buttonClicked(IButton* source) override { clicked.push_back(source); }

    std::vector<IButton*> clicked;
    CWidgetStatic m_title;
    CWidgetStatic m_lines[3];
    CWidgetButton m_strip[4] = {
        {this, false, false}, {this, false, false}, {this, false, false}, {this, false, false}};

private:
    static CPosition extraPlace(int index)
    {
        return CPosition(420 + (index % 10) * 36, 70 + (index / 10) * 22, 34, 20);
    }

    std::vector<std::unique_ptr<CWidgetStatic>> m_extraStatics;
    std::vector<std::unique_ptr<CWidgetButton>> m_extraButtons;
};

} // namespace Zavez::scl::test
