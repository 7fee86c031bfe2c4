// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/abouForm.h"

#include "ui_TAboutForm.h"

#include "about/makerAddresses.h"
#include "about/supportMail.h"
#include "launch/browser.h"
#include "platform/session/fonts.h"
#include "platform/session/windowFrame.h"
#include "platform/widgets/accessibleRoles.h"
#include "platform/widgets/dialogKeys.h"
#include "platform/widgets/pictureFile.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

TAboutForm *AboutForm = nullptr;

namespace
{

// The short text lines sit centred under the 270-pixel rules, whose middle is here.
constexpr int RuleMiddle = 143;
// Room below the last rule; the box ends there.
constexpr int BottomMargin = 8;

const QColor LinkColour(0x00, 0x00, 0x80); // navy

} // namespace

TAboutForm::TAboutForm(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      m_ui(std::make_unique<Ui::TAboutForm>())
{
    // Set before the children exist, which then inherit it without each
    // being told of a change.
    setFont(PixelFont(QStringLiteral("Verdana"), 11));
    m_ui->setupUi(this);
    m_ui->Label4->setText(SupportMailAddress());
    m_ui->Label6->setText(MakerSiteLabel());

    for (QLabel *link : {m_ui->Label4, m_ui->Label6}) {
        QPalette colours = link->palette();
        colours.setColor(QPalette::WindowText, LinkColour);
        link->setPalette(colours);
        link->installEventFilter(this);
        // Tab reaches the addresses after OK; Enter or Space opens one.
        link->setFocusPolicy(Qt::TabFocus);
        SetAccessibleRole(link, QAccessible::Link);
    }
    m_ui->BtnOk->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(m_ui->BtnOk, m_ui->Label4);
    setTabOrder(m_ui->Label4, m_ui->Label6);
    // The rules drawn in "=" are not read out.
    for (QLabel *rule : {m_ui->Label7, m_ui->Label13, m_ui->Label14, m_ui->Label15})
        HideFromAssistiveTechnology(rule);

    connect(m_ui->BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(m_ui->BtnOk); });
    // A window manager frames the box only once it is shown: the first
    // showing is centred again with the frame known, before the user moves it.
    OnFrameChange(this, [this] {
        if (m_centring && isVisible())
            centreOverOwner();
    });
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::placeLabels()
{
    const auto labels = findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (QLabel *label : labels) {
        if (label == m_ui->Image)
            continue;
        label->adjustSize();
    }
    for (QLabel *centred : {m_ui->Label8, m_ui->Label4, m_ui->Label6})
        centred->move(RuleMiddle - centred->width() / 2, centred->y());
    setFixedSize(width(), m_ui->Label15->geometry().bottom() + 1 + BottomMargin);
}

void TAboutForm::BtnOkClick(QObject *)
{
    close();
}

void TAboutForm::Label4Click(QObject *)
{
    OpenSupportMail();
}

void TAboutForm::Label6Click(QObject *)
{
    if (m_browserChoice)
        LaunchInBrowser(MakerDownloadPage(), *m_browserChoice);
    else
        LaunchInBrowser(MakerDownloadPage());
}

bool TAboutForm::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (!label || (label != m_ui->Label4 && label != m_ui->Label6))
        return QDialog::eventFilter(watched, event);
    const auto open = [this, label] {
        if (label == m_ui->Label4)
            Label4Click(label);
        else
            Label6Click(label);
    };
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        // A label has no click of its own: a left release over it counts as one.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            open();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        // From the keyboard, the focused address opens as a link does.
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool opens = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                           key->key() == Qt::Key_Space;
        if (opens && !(key->modifiers() & ~Qt::KeypadModifier)) {
            if (!key->isAutoRepeat())
                open();
            return true;
        }
        break;
    }
    case QEvent::Paint: {
        // The label as always, with the focus frame around it while it has
        // the focus.
        static_cast<QObject *>(label)->event(event);
        if (label->hasFocus()) {
            QPainter painter(label);
            QStyleOptionFocusRect frame;
            frame.initFrom(label);
            frame.backgroundColor = label->palette().color(QPalette::Window);
            label->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, label);
        }
        return true;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutForm::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        // Drawn and measured when first needed: most runs never open the box.
        if (!m_laidOut) {
            m_ui->Image->setPixmap(ReadPicture(QStringLiteral(":/pictures/icons/orvanta-32.png")));
            placeLabels();
            m_ui->Image->adjustSize();
            m_laidOut = true;
        }
        if (m_lastPosition) {
            move(*m_lastPosition);
        } else if (parentWidget()) {
            m_centring = true;
            centreOverOwner();
        }
    }
    QDialog::showEvent(event);
    m_ui->BtnOk->setFocus(Qt::OtherFocusReason);
}

void TAboutForm::centreOverOwner()
{
    // Centred over the main window with both windows' frames counted, never
    // off the screen's top or left. The inside is placed: the frame goes
    // around it.
    const QMargins frame = WindowFrame(this);
    const QWidget *owner = parentWidget();
    const QRect ownerOuter = owner->geometry().marginsAdded(WindowFrame(owner));
    const QSize box = size().grownBy(frame);
    const int left = ownerOuter.x() + (ownerOuter.width() - box.width()) / 2;
    const int top = ownerOuter.y() + (ownerOuter.height() - box.height()) / 2;
    setGeometry(
        QRect(QPoint(std::max(left, 0) + frame.left(), std::max(top, 0) + frame.top()), size()));
}

void TAboutForm::hideEvent(QHideEvent *event)
{
    m_centring = false;
    if (!event->spontaneous())
        m_lastPosition = pos();
    QDialog::hideEvent(event);
}

void TAboutForm::keyPressEvent(QKeyEvent *event)
{
    // There is no cancel button: Esc leaves the box open. Enter on "OK"
    // presses it.
    if (TakeDialogKey(this, event))
        return;
    QDialog::keyPressEvent(event);
}
