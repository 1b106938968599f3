#pragma once

// The client's free utilities over Qt Widgets and the control library: the
// drop-down lists of the filter and table-creation dialogs, the scaling and
// placement of fixed-layout dialogs, the sign-up input checks, the file
// choosers, the skin preview pictures, required marks, the one-of-several
// button switch and the order of tournament tickets. GUI thread only, except
// the pure checks.

#include "hol/base/StringUtf8.h"
#include "utils/PhoneMask.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class QComboBox;
class QLabel;
class QPoint;
class QRect;
class QSize;
class QRegExpValidator;
class QWidget;

namespace Zavez
{
class CGrantTicketInfo;
}

namespace Zavez::gui
{
class CSkinLS;
}

namespace Zavez::scl
{
class CImage;
class IButton;
class IComboBox;
class IStatic;
class IWindow;
struct CSize;
} // namespace Zavez::scl

namespace Zavez::utils::QtZavezUtils
{

// ---- filter value lists
// Each fill replaces the list's entries; with notSet a first entry
// "common-string.list.value-not-set" (value 0, or -1 for pot types, scoring
// methods and mixed games). A QComboBox's signals are blocked while it is
// filled and the earlier blocking is restored, also when a step throws.

// The game types offered are filterGameTypes() (utils/GameTypeGroups.h).
void fillGameTypes(QComboBox& list, bool notSet);
void fillGameTypes(scl::IComboBox& list, bool notSet);
void fillSpeeds(QComboBox& list, const std::vector<int32_t>& speeds, bool notSet);
void fillStakes(QComboBox& list, const std::vector<int64_t>& smallBlinds, bool notSet);
// Table creation: each entry also shows the buy-in range of the table-cash
// configuration; money type '_' writes plain numbers.
void fillStakesWithBuyIn(QComboBox& list, const std::vector<int64_t>& smallBlinds, bool notSet, int gameType,
                         int moneyType, int potType);
// Chinese poker game types offer their own seat counts.
void fillTableSizes(QComboBox& list, const std::vector<uint32_t>& sizes, bool notSet, int gameType);
void fillTableSizes(scl::IComboBox& list, const std::vector<uint32_t>& sizes, bool notSet, int gameType);
// With onlyTableCreation, only currencies that allow creating tables.
void fillMoneyTypes(QComboBox& list, const std::set<int32_t>& moneyTypes, bool notSet, bool onlyTableCreation);
void fillMoneyTypes(scl::IComboBox& list, const std::set<int32_t>& moneyTypes, bool notSet,
                    bool onlyTableCreation);
void fillNumbers(QComboBox& list, const std::vector<uint32_t>& numbers, bool notSet);
void fillPotTypes(QComboBox& list, bool notSet);
void fillPotTypes(scl::IComboBox& list, bool notSet);
void fillScoringMethods(QComboBox& list, bool notSet);
void fillMixedGames(QComboBox& list, bool notSet);
void fillMixedGames(scl::IComboBox& list, bool notSet);

// ---- dialog scaling and placement
// The primary screen's logical DPI times 1.5: the resolution fixed layouts
// are scaled to.
int defaultDesignDpiX();
int defaultDesignDpiY();
// The design DPI a dialog carries in its base size, else the reference.
int designDpiX(const QWidget& widget);
int designDpiY(const QWidget& widget);
// Scales the widget and every descendant once; fonts (pixel sizes) of the
// widget and its direct children only. A dialog keeps its centre.
void scaleWidget(QWidget& widget, bool scaleFont, double factorX, double factorY);
// Where a widget of the size sits centred in an available area (inclusive
// edges, as screens give it).
QPoint centeredIn(const QRect& area, const QSize& size);
void moveDlgToCenterScreen(QWidget& widget);
void moveDlgToCenterParent(QWidget& widget);
// Widens a filter dialog for a language with long texts, by exact class.
void resizeFilterForLongLocale(QWidget& dialog, int labelExtra, int buttonExtra, int fieldExtra);
void makeForeground(QWidget& window);

// ---- input checks
bool isValidNickname(const QString& text);
bool isValidNickname(const hol::base::CStringUtf8& text);
bool isValidNickname(const char* text);
bool isValidEmail(const QString& text);
bool isValidEmail(const hol::base::CStringUtf8& text);
bool isValidEmail(const char* text);
bool isValidDashedNumbers(const QString& text);
bool isValidDashedNumbers(const hol::base::CStringUtf8& text);
bool isValidDashedNumbers(const char* text);
bool isValidFreeText(const QString& text);
bool isValidFreeText(const hol::base::CStringUtf8& text);
bool isValidFreeText(const char* text);
// New validators without a parent: the caller owns them.
QRegExpValidator* makeNicknameValidator();
QRegExpValidator* makeEmailValidator();
QRegExpValidator* makeDashedNumbersValidator();
QRegExpValidator* makeFreeTextValidator();

// ---- file choosers and folders
// The open-file dialog; the product's shows QFileDialog, tests script it.
class IFileChooser
{
public:
    virtual ~IFileChooser() = default;
    // The chosen path, empty when cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter, const QString& selectedFilter) = 0;
};
// Null goes back to QFileDialog.
void setFileChooser(std::shared_ptr<IFileChooser> chooser);
// Forgets the remembered avatar and media folders.
void resetChooserFolders();

bool documentsFolder(hol::base::CStringUtf8& folder);
bool documentsFolder(QString& folder);
bool picturesFolder(hol::base::CStringUtf8& folder);
bool picturesFolder(QString& folder);
// False only when a chosen file did not load; a cancel answers true.
bool chooseAvatarImage(scl::IWindow* window, const gui::CSkinLS& strings, scl::CImage& image);
// The chosen path, empty when cancelled.
hol::base::CStringUtf8 chooseSoundFile(scl::IWindow* window, const gui::CSkinLS& strings,
                                       const hol::base::CStringUtf8& folder);
// A file a web page asks for: read whole when not empty, not above the limit
// (20 MiB at most, also for a limit of 0) and of the requested media type.
bool chooseMediaFile(scl::IWindow* window, const hol::base::CStringUtf8& caption,
                     const hol::base::CStringUtf8& description, const hol::base::CStringUtf8& extensions,
                     const hol::base::CStringUtf8& mediaType, hol::base::CStringUtf8& path, uint64_t sizeLimit,
                     QByteArray* bytes, uint64_t& size, hol::base::CStringUtf8* base64);
inline constexpr uint64_t kMediaFileCap = 20u * 1024u * 1024u;
// Shrinks the image to fit, keeping its shape; never enlarges.
void fitImageInto(scl::CImage& image, const scl::CSize& maximum);

// ---- skin previews
// The skin's preview picture at the target size with its logo drawn on it;
// false when the folder has no preview.
bool loadSkinPreview(const hol::base::CStringUtf8& skinFolder, const scl::CSize& targetSize, scl::CImage& image);

// ---- required marks, button switch, tickets
void markRequired(scl::IStatic& label);
void markRequired(const std::unique_ptr<scl::IStatic>& label);
void markRequired(QLabel& label);
// Shows the button at the index (enabled when asked), hides the others.
void showOnlyButton(bool enabled, int index, const std::vector<scl::IButton*>& buttons);
// The ticket to offer first comes first.
void sortTickets(std::vector<CGrantTicketInfo>& tickets);

} // namespace Zavez::utils::QtZavezUtils
