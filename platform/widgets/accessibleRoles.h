// SPDX-FileCopyrightText: 2026 Orvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scopedOverride.h"

#include <QAccessible>

#include <functional>

class QAccessibleInterface;
class QMenu;
class QWidget;

// What assistive technology (a screen reader) reads of widgets whose class
// alone does not say what they are. Each call installs, once, the factory that
// gives the widgets their interfaces.

// The widget is read with this role instead of the one Qt gives its class: a
// plain widget that is a window, a group, a menu bar; a tool button that is a
// radio button or a menu bar's item. A button keeps its caption as its name,
// its access key, its checked state and its press action; a menu bar's item
// says that it opens a menu.
void SetAccessibleRole(QWidget *widget, QAccessible::Role role);

// The widget and what it holds are left out of what is read (a rule drawn in
// characters). Its parent is read with the role Qt gives it, or the one set.
void HideFromAssistiveTechnology(QWidget *widget);

// The widget itself is left out, and what it holds is read as held by its
// parent (a frame drawn around one control).
void ReadThrough(QWidget *widget);

// The interface that holds the widget as assistive technology reads it:
// that of its parent, or of the first ancestor not read through.
QAccessibleInterface *AccessibleParent(const QWidget *widget);

// The items of the menu and of its submenus are read as what they are: menu
// items, a checkable one with its checked state; a caption's tab and what
// follows it (the shown shortcut, "F1") are left out of the name and read as
// the item's key.
void MakeMenuReadable(QMenu *menu);

// Tells assistive technology of a change (QAccessible::updateAccessibility),
// or the recorder a test has put in its place. Qt passes events on only while
// a screen reader listens, which a test cannot arrange.
void Announce(QAccessibleEvent *event);
// Tells assistive technology that a message (an alert's text) is new, every
// time it changes: Qt's bridge to the accessibility bus drops alert events,
// and a screen reader says an alert when it is told it shows.
void AnnounceMessage(QWidget *message);
// Whether anything hears announcements: assistive technology, or a recorder.
bool AnnouncementsHeard();
using AnnouncementRecorder = std::function<void(QAccessibleEvent *event)>;
ScopedOverride<AnnouncementRecorder> RecordAnnouncements(AnnouncementRecorder recorder);
