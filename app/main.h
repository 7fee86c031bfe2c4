// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window. How input flows to a browser start, on CurrentType and the
// grid's selected rows:
//
//   grid double click, ┐
//   Return, activate ──┤
//   --search ──────────┴─ SearchRows ─┬─ keyword in use ─ RunSearch ─┬─ LaunchInBrowser
//                                     └─ none ─ OpenHomePages ───────┤  (launch/)
//   the grid menu's keyword items and "&New Keyword" ─ RunSearch ────┤
//   "&Open URL" ─ OpenHomePages ─────────────────────────────────────┘
//
// The command line of this start (WindowStart) and of later ones, handed over
// through the socket (ActOnHandedOverRequest), end in ActOnRequest, whose parts
// run what their controls run; --search searches every service, as the label
// row does. Category buttons, Type items, tray items and requests show a
// category through ShowCategory, which brings every control into line through
// SelectCategory. The user's own services follow the built-in rows: the
// Services dialog (Services1Click) and ImportFiles (files dropped on the
// window, --import) change them, and RefreshServiceRows brings the grid into
// line. Keywords live in keywords/, settings in settings/ (where WindowStart
// says), the catalogue in catalogue/; the handlers here stay short and call
// them.

#include "catalogue/ownLogos.h"
#include "platform/widgets/drawGrid.h"
#include "platform/widgets/imageList.h"
#include "settings/settingsLocation.h"
#include "settings/settingsSnapshot.h"

#include "commandline/commandLine.h"
#include "launch/browserChoice.h"

#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <algorithm>

#include <memory>
#include <optional>

namespace Ui
{
class TOVForm;
}
class QAction;
class QSystemTrayIcon;
class QToolButton;

class TOVForm : public QWidget
{
    Q_OBJECT
public:
    // The window keeps its settings in `settings`, decided by the start.
    explicit TOVForm(const SettingsLocation &settings, QWidget *parent = nullptr);
    ~TOVForm() override;

    // The category now shown: 0 until the first show, then 1..6.
    int CurrentType = 0;

    // Form-level handlers.
    void FormCreate();
    void FormShow();
    void FormResize();
    void FormCanResize(QObject *sender, int &NewWidth, int &NewHeight, bool &Resize);
    void FormClose();

    using Handler = void (TOVForm::*)(QObject *);

    // Category switching.
    void WWWButtonClick(QObject *sender);
    void ImagesButtonClick(QObject *sender);
    void NewsButtonClick(QObject *sender);
    void PeoplesButtonClick(QObject *sender);
    void MP3ButtonClick(QObject *sender);
    void SoftButtonClick(QObject *sender);
    void ShowCategory(int c);
    void ResetCategoryControls();
    void SelectCategory(int c);

    // The engine grid.
    void WWWDrawGridDrawCell(QObject *sender, int ACol, int ARow, const QRect &Rect,
                             GridDrawState State);
    // What assistive technology reads after a row's name: row 0's purpose, a
    // service's address, or, for a built-in one whose search has closed, when
    // it closed; the last is also the row's tool tip.
    QString GridRowDescription(int row) const;
    QString GridRowToolTip(int row) const;
    void WWWDrawGridKeyUp(QObject *sender, int Key, Qt::KeyboardModifiers Shift);
    void WWWDrawGridDblClick(QObject *sender);
    // Return on the grid, or a row's activate action: as a double click.
    void WWWDrawGridActivate(QObject *sender);

    // Keywords.
    void RefreshKeywordMenus(int c);
    void NewKeyword1Click(QObject *sender);
    void NewKeyword2Click(QObject *sender);
    void sClick(QObject *sender);
    void sn9Click(QObject *sender);
    void OpenURL1Click(QObject *sender);

    // Commands of the menus.
    void ShowBannerClick(QObject *sender);
    void Exit1Click(QObject *sender);
    void HomePage2Click(QObject *sender);
    void OtherProducts2Click(QObject *sender);
    void WriteLetter2Click(QObject *sender);
    void Topic1Click(QObject *sender);
    void About1Click(QObject *sender);
    void AboutOV2Click(QObject *sender);

    // The user's own services: the dialog, and the grid brought into line
    // after they changed.
    void Services1Click(QObject *sender);
    void RefreshServiceRows();
    // How searches open: the browser and its window (Options, Browser...).
    void Browser1Click(QObject *sender);
    // Imports search-service files (dropped on the window, or named on the
    // command line) into category c (1..6), or into the one the user picks
    // when c is 0, then shows that category.
    void ImportFiles(const QStringList &files, int c = 0);

    void LoadSettings();
    void SaveSettings();

    // What a start with options asks for, given on its command line or
    // handed over by a later start: the window comes to the front, then the
    // category, the keyword and the search, each as its control does it.
    void ActOnRequest(const CommandLineRequest &request);
    // Takes a request to act on. Requests are acted on one at a time, in the
    // order they came: while a modal dialog, a message or a question is open
    // (one of a request's own among them), they wait, and the window comes to
    // the front so that the user sees why; they are acted on once it closes.
    void ReceiveRequest(const CommandLineRequest &request);
    // Whether the requests waiting leave room for another one: what waits is
    // bounded (MaxWaitingRequestBytes), and a start that hands over waits
    // while there is none. Consecutive imports of files waiting to ask for a
    // category become one import, which asks once.
    bool RoomForRequests() const;
    qsizetype WaitingRequestCount() const { return m_waitingRequests.size(); }
    // The program ends (SIGTERM, SIGHUP): no request is acted on any more,
    // and no step of one that is under way.
    void StopTakingRequests();

    Ui::TOVForm *ui() const { return m_ui.get(); }
    const SettingsLocation &settingsLocation() const { return m_settings; }
    // How searches open (Options, Browser...), kept from the settings' load
    // to their save.
    BrowserChoice &browserChoice() { return m_browserChoice; }
    QSystemTrayIcon *TrayIcon1() const { return m_trayIcon; }

Q_SIGNALS:
    // The window has closed and its settings are saved: the program ends.
    void closed();
    // The requests waiting have left room for more, after there was none.
    void roomForRequests();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // What stands for category c (1..6) in the window: the controls that
    // show it and switch to it, the handler all three run, and its slogan.
    struct CategoryControls {
        QToolButton *button;
        QAction *typeItem;
        QAction *trayItem;
        Handler handler;
        QString slogan;
    };
    CategoryControls ControlsOf(int c) const;
    // Keyword item n (1..9) of the "&Searches" menu and of the grid's context menu.
    QAction *SearchesKeywordItem(int n) const;
    QAction *PopupKeywordItem(int n) const;
    void connectHandlers();
    void setUpAccessibility();
    void setUpTrayIcon();
    // Decodes the category pictures and the first category's logos the
    // first paint shows; the rest are read when first drawn.
    void decodeFirstPictures();
    void setUpToolBarImages();
    // What the first paint does not show, made once it is on the screen.
    void finishStartUp();
    void restoreFromTray();
    // Searches the rows with the keyword in use, or opens their home pages
    // when the category has none, as a double click does.
    void SearchRows(int top, int bottom, bool privateRequest = false);
    // Keeps the outer size at or above the smallest one FormCanResize allows,
    // for the frame the window has now.
    void keepMinimumOuterSize();
    // While the window is first placed: inside the screen's available area,
    // however small the screen.
    void keepInsideScreen();
    // Puts the window back to its previous size when FormCanResize refuses
    // the new one; true when it did.
    bool refuseResize(const QResizeEvent &event);
    // Asks for a keyword with the new-keyword dialog; empty when none was given.
    QString AskForKeyword();
    // Acts on the requests waiting, in order, while nothing holds them.
    void TakeWaitingRequests();
    bool RequestsMayBeTaken() const;

    std::unique_ptr<Ui::TOVForm> m_ui;
    const SettingsLocation m_settings;
    BrowserChoice m_browserChoice;
    // What this window and its settings file last had in common: another
    // copy's changes since then survive this one's save.
    SettingsSnapshot m_settingsInCommon;
    // Category c's logos, read when its cells are first drawn.
    ImageList m_logoLists[7];
    // The category buttons' pictures, and those under the pointer.
    std::shared_ptr<const ImageList> m_toolBarImages;
    std::shared_ptr<const ImageList> m_toolBarHotImages;
    // Logos of own services, drawn when first shown.
    OwnLogos m_ownLogos;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QPoint m_positionBeforeTray;
    // Maximised or not when minimised: restoring brings that back.
    Qt::WindowStates m_stateBeforeTray;
    // Shown again from the tray, until the window system agrees.
    bool m_restoring = false;
    // The frame the minimum size was set for; unset before the first show.
    std::optional<QMargins> m_minimumForFrame;
    // The size last refused; a system that sends it again right away insists.
    std::optional<QSize> m_refusedSize;
    bool m_puttingBack = false;
    bool m_shown = false;
    bool m_painted = false;
    // Requests received and not yet acted on, oldest first, and their size
    // as counted against MaxWaitingRequestBytes.
    QList<CommandLineRequest> m_waitingRequests;
    qsizetype m_waitingBytes = 0;
    bool m_actingOnRequest = false;
    bool m_takingRequests = true;
    // From the first show until the window manager has framed the window.
    bool m_placing = false;
};

// What the requests waiting may hold at most, counted as their text in memory.
inline constexpr qsizetype MaxWaitingRequestBytes = 4 * 1024 * 1024;

// The main window; set before its construction begins.
extern TOVForm *OVForm;

// A request a later start handed over, as bytes: the main window acts on it
// when it is one.
void ActOnHandedOverRequest(const QByteArray &bytes);
// The category a start shows, and how many of its rows show in the window as
// laid out (the label row and rows 1 to 3).
inline constexpr int FirstCategory = 1;
inline constexpr int FirstPaintRows = 4;

// Where the window's outer frame starts on the screen, as laid out.
inline constexpr QPoint LaidOutPosition(192, 107);

// Where the outer frame `outer` goes so that it lies inside the screen's
// available area: moved in as little as it takes, and made smaller first when
// it is larger than the area, though never below `minimum`.
inline QRect KeptInside(const QRect &outer, const QRect &available, const QSize &minimum)
{
    const QSize size = outer.size().boundedTo(available.size()).expandedTo(minimum);
    QPoint at = outer.topLeft();
    at.setX(std::max(available.left(), std::min(at.x(), available.right() + 1 - size.width())));
    at.setY(std::max(available.top(), std::min(at.y(), available.bottom() + 1 - size.height())));
    return QRect(at, size);
}

// The outer width and height below which the window may not go.
inline constexpr int MinimumOuterWidth = 400;
inline constexpr int MinimumOuterHeight = 200;

// The inside size that gives the smallest outer size within a frame.
inline QSize MinimumClientSize(const QMargins &frame)
{
    return QSize(MinimumOuterWidth, MinimumOuterHeight).shrunkBy(frame);
}

// Width of the grid's text column for a given outer window width.
inline int TextColumnWidth(int outerWidth)
{
    return outerWidth - 135;
}
